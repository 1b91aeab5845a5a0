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

/**
 * A date pasted into a date field, as people copy it: "30/06/2025",
 * "30-06-2025", "30.06.2025" (day first) or "2025-06-30". The day is only
 * bounded by 31, so the field can flag one the month lacks.
 */
export function fechaPegada(texto: string): { anio: number; mes: number; dia: number } | undefined {
	const t = texto.trim();
	const iso = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(t);
	const local = /^(\d{1,2})[/.-](\d{1,2})[/.-](\d{4})$/.exec(t);
	const [anio, mes, dia] = iso
		? [iso[1], iso[2], iso[3]].map(Number)
		: local
			? [local[3], local[2], local[1]].map(Number)
			: [0, 0, 0];
	if (anio < 1 || mes < 1 || mes > 12 || dia < 1 || dia > 31) return undefined;
	return { anio, mes, dia };
}
