/** The legal rates in force, read by every computation and label. */
export interface TasasLegales {
	vigencia: string;
	sbu: number;
	iva: number;
	iessPersonal: number;
	iessPatronal: number;
	fondosReserva: number;
	_nota: string;
}

/** One line of the "Base legal" panel. */
export interface ReferenciaLegal {
	art: string;
	tema: string;
	/** Always filled: the Código del Trabajo link unless the row says otherwise. */
	url: string;
}

export interface ReferenciasLegales {
	liquidacion: ReferenciaLegal[];
	horasExtra: ReferenciaLegal[];
	nomina: ReferenciaLegal[];
	proforma: ReferenciaLegal[];
}

export interface EnlacesLegales {
	codigoTrabajo: string;
	sriFacturacion: string;
	iess: string;
	leyDiscapacidades: string;
}

export interface ModuloTasas {
	tasas(): TasasLegales;
	etiquetaTasa(tasa: number): string;
	referenciasLegales(): ReferenciasLegales;
	enlacesLegales(): EnlacesLegales;
}
