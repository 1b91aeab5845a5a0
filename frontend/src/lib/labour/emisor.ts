/**
 * The fields a labour screen takes from the issuer profile, read once when
 * the screen opens: the company on the payroll, the employer and RUC on the
 * settlement record (the RUC only beside a name).
 */
import { leerPerfilEmisor } from '$lib/platform/registros';

function texto(valor: unknown): string {
	return typeof valor === 'string' ? valor.trim() : '';
}

export function datosEmisor(): { nombre: string; ruc: string } {
	const perfil = leerPerfilEmisor();
	const nombre = texto(perfil?.nombre);
	return { nombre, ruc: nombre === '' ? '' : texto(perfil?.ruc) };
}
