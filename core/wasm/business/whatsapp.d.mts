export type CampoWhatsapp = 'cliente' | 'negocio' | 'monto' | 'concepto' | 'fecha' | 'link';

/** The shared fields every template takes some of, all texts. */
export type CamposWhatsapp = Record<CampoWhatsapp, string>;

export interface PlantillaWhatsapp {
	id: string;
	label: string;
	/** The fields it uses, in the form's order. */
	usa: CampoWhatsapp[];
}

export interface ModuloWhatsapp {
	/** The six templates in the order the screen offers them. */
	plantillasWhatsapp(): PlantillaWhatsapp[];
	/** The message: empty fields as "…", an empty amount as "$…"; '' for an unknown id. */
	textoPlantilla(id: unknown, campos: unknown): string;
	/** "https://wa.me/593991234567?text=…": the number normalised, the message percent-encoded. */
	enlaceWhatsapp(numero: unknown, mensaje: unknown): string;
}
