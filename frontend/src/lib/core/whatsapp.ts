import type { CampoWhatsapp, CamposWhatsapp, PlantillaWhatsapp } from './generated/ventola.mjs';
import { core } from './modulo';

export type { CampoWhatsapp, CamposWhatsapp, PlantillaWhatsapp };

/** The six message templates, in the order the screen offers them. */
export function plantillasWhatsapp(): PlantillaWhatsapp[] {
	return core().plantillasWhatsapp();
}

/** The message of a template: empty fields as "…", an empty amount as "$…". */
export function textoPlantilla(id: string, campos: Partial<CamposWhatsapp>): string {
	return core().textoPlantilla(id, campos);
}

/** WhatsApp's click-to-chat link: the number normalised (none: "/" alone), the message encoded. */
export function enlaceWhatsapp(numero: string, mensaje: string): string {
	return core().enlaceWhatsapp(numero, mensaje);
}
