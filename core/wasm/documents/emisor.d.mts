/** The issuer profile: the business's own data, kept under ventola:emisor. All texts. */
export interface PerfilEmisor {
	nombre: string;
	ruc: string;
	direccion: string;
	telefono: string;
	email: string;
	/** The logo as a data URL, or '' */
	logo: string;
	/** Keys a hand-off added travel with the profile. */
	[clave: string]: unknown;
}

/** Whether a chosen file can be the logo; `mensaje` is the notice to show when not. */
export interface ValidacionLogo {
	ok: boolean;
	mensaje: string;
}

export interface ModuloEmisor {
	/**
	 * The form fields the screen of `herramienta` takes from the profile when it opens:
	 * 'proforma'/'catalogo' → {emisor: the whole block}, 'recibo' → {emisor},
	 * 'cobro'/'pagare' → {acreedor}, 'nomina' → {empresa}, 'finiquito' → {empleador,
	 * rucEmpleador}, 'whatsapp' → {negocio}; {} when nothing applies.
	 */
	camposEmisor(herramienta: string, perfil: unknown): Record<string, unknown>;
	/** The business block without `logo`, as records keep it. */
	copiaEmisor(bloque: unknown): Record<string, unknown>;
	validarLogo(dataUrl: unknown): ValidacionLogo;
}
