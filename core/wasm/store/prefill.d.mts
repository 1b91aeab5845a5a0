/** A tool that accepts a prefill hand-off. */
export interface HerramientaPrefill {
	tool: string;
	ruta: string;
	modo: 'fusion' | 'porCampo';
	campos: string[];
}

export interface ModuloPrefill {
	herramientasPrefill(): HerramientaPrefill[];
	aplicarPrefill(
		tool: string,
		formulario: object,
		prefill: unknown
	): Record<string, unknown> | null;
}
