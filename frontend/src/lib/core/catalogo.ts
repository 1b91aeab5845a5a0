import type {
	Catalogo,
	FilaTextoCatalogo,
	ItemCatalogo,
	RegistroCatalogo,
	TextosCatalogo
} from './generated/ventola.mjs';
import { core } from './modulo';

export type { Catalogo, FilaTextoCatalogo, ItemCatalogo, RegistroCatalogo, TextosCatalogo };

/** Every text the preview prints (title, business, contact, rows) and whether it is ready. */
export function textosCatalogo(catalogo: Partial<Catalogo>): TextosCatalogo {
	return core().textosCatalogo(catalogo);
}

/** A business name and at least one item with a name and a price above 0. */
export function catalogoListo(catalogo: Partial<Catalogo>): boolean {
	return core().catalogoListo(catalogo);
}

/**
 * The record to save under ventola:catalogos (titulo, emisor without logo,
 * items, notas, fecha, id), or null when the form could not be read: then
 * nothing should be saved.
 */
export function registroCatalogo(
	formulario: Partial<Catalogo>,
	id: string
): RegistroCatalogo | null {
	return core().registroCatalogo(formulario, id);
}

/**
 * "catalogo-ventola.pdf" as bytes, from the form or a saved record (then without logo); 'imprimir' marks it to print on opening.
 * null when it could not be made (the reason is on the console).
 */
export function pdfCatalogo(
	catalogo: Partial<Catalogo> | RegistroCatalogo,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfCatalogo(catalogo, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfCatalogo:', error);
		return null;
	}
}
