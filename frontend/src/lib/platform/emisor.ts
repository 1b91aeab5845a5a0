/**
 * The issuer profile (`ventola:emisor`) as the screens use it: read once when a
 * screen opens, written by the proforma and the catalogue at every document
 * action and "Guardar". What each screen takes from it is the core's rule.
 *
 *   camposDelEmisor('recibo')            → { emisor: 'Taller Díaz' }, or {} without a profile
 *   guardarEmisor(form.emisor, alAbrirse.emisor)
 *                                        the fields the user changed since the screen opened,
 *                                        over the profile as stored now
 */
import { camposEmisor } from '$lib/core';
import { avisar } from '$lib/frame/avisos';
import { avisoFalloGuardado } from './avisoGuardado';
import { guardarPerfilEmisor, leerPerfilEmisor, type ResultadoEscritura } from './registros';

/** The business block of the screens that edit the profile. */
export interface BloqueEmisor {
	nombre: string;
	ruc: string;
	direccion: string;
	telefono: string;
	email: string;
	/** Data URL, or ''. */
	logo: string;
	/** Members a hand-off added travel with the block. */
	[campo: string]: unknown;
}

export function emisorVacio(): BloqueEmisor {
	return { nombre: '', ruc: '', direccion: '', telefono: '', email: '', logo: '' };
}

/** The form fields `herramienta` takes from the stored profile; {} when there is none. */
export function camposDelEmisor(herramienta: string): Record<string, unknown> {
	return camposEmisor(herramienta, leerPerfilEmisor());
}

/**
 * Stores what the user changed in `bloque` since it was `antes` over the
 * stored profile, so a logo or phone changed elsewhere meanwhile is kept.
 * A refused write is told apart from the record's own save: the document and
 * the record go on without it.
 */
export function guardarEmisor(bloque: BloqueEmisor, antes: BloqueEmisor): ResultadoEscritura {
	const cambios = Object.entries(bloque).filter(
		([campo, valor]) => !Object.is(valor, antes[campo])
	);
	if (cambios.length === 0) return 'hecho';
	const guardado = leerPerfilEmisor();
	const resultado = guardarPerfilEmisor({ ...guardado, ...Object.fromEntries(cambios) });
	const fallo = avisoFalloGuardado(resultado);
	if (fallo) {
		avisar({
			...fallo,
			titulo: 'No se guardaron tus datos de emisor',
			descripcion:
				`${fallo.descripcion ?? ''} El documento sigue con los datos de esta pantalla.`.trim()
		});
	}
	return resultado;
}
