/**
 * Date fields store the year-month-day text; the picker works on calendar
 * dates. Anything that is not a real date reads as no date.
 */
import { CalendarDate } from '@internationalized/date';

export function fechaDeTexto(texto: string): CalendarDate | undefined {
	const partes = /^(\d{4})-(\d{2})-(\d{2})$/.exec(texto);
	if (!partes) return undefined;
	const [anio, mes, dia] = partes.slice(1).map(Number);
	const fecha = new CalendarDate(anio, mes, dia);
	// CalendarDate quietly moves 31/02 to 28/02: only an exact round trip is a date.
	return fecha.year === anio && fecha.month === mes && fecha.day === dia ? fecha : undefined;
}

export function textoDeFecha(fecha: { year: number; month: number; day: number } | undefined) {
	if (!fecha) return '';
	const dos = (n: number) => String(n).padStart(2, '0');
	return `${String(fecha.year).padStart(4, '0')}-${dos(fecha.month)}-${dos(fecha.day)}`;
}
