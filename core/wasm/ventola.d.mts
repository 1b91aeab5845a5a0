// Types of the Emscripten glue built from bindings.cpp; copied beside it by `make wasm`.

/** A tool of the registry. */
export interface Herramienta {
	label: string;
	/** Route, e.g. "/nomina". */
	to: string;
	/** Lucide icon name, e.g. "file-text". */
	icon: string;
	keywords: string;
}

export interface Grupo {
	titulo: string;
	items: Herramienta[];
}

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

/** A value to write under a key of the Local store. */
export interface Escritura {
	clave: string;
	texto: string;
}

/** A public holiday: `date` is "YYYY-MM-DD". */
export interface Feriado {
	date: string;
	nombre: string;
}

/** The home screen's notice of the next holiday. */
export interface AvisoFeriado {
	nombre: string;
	/** "1 de mayo" */
	fecha: string;
	/** Whole days from today; 0 is today. */
	dias: number;
	/** "(es hoy)", "(en 1 día)", "(en 10 días)" */
	cuando: string;
}

/** A liquidation form as the screens hold and save it; numbers may arrive as text. */
export interface EntradaLiquidacion {
	sueldo: number | string;
	/** "YYYY-MM-DD" */
	fechaIngreso: string;
	/** "YYYY-MM-DD" */
	fechaSalida: string;
	motivo: string;
	region: string;
	proteccion: string;
	periodoPrueba: boolean;
	decimosMensualizados: boolean;
	fondosMensualizados: boolean;
	diasVacacionesGozados: number | string;
}

/** One amount owed, rounded to cents. */
export interface Rubro {
	concepto: string;
	valor: number;
}

export interface TiempoServicio {
	anios: number;
	meses: number;
	dias: number;
	totalDias: number;
}

export interface ResultadoLiquidacion {
	rubros: Rubro[];
	total: number;
	tiempo: TiempoServicio;
	notas: string[];
}

/** Whether a form can be computed, or why not. */
export type EstadoLiquidacion = 'completa' | 'incompleta' | 'salidaNoPosterior';

export interface Opcion {
	valor: string;
	etiqueta: string;
}

/** A cause of termination with its label on each screen and document. */
export interface OpcionMotivo extends Opcion {
	finiquito: string;
	pdf: string;
	/** Wording inside a sentence: "despido intempestivo". */
	frase: string;
}

export interface OpcionesLiquidacion {
	motivos: OpcionMotivo[];
	regiones: Opcion[];
	protecciones: Opcion[];
}

/** A tool that accepts a prefill hand-off. */
export interface HerramientaPrefill {
	tool: string;
	ruta: string;
	modo: 'fusion' | 'porCampo';
	campos: string[];
}

export interface ModuloVentola {
	registro(): Grupo[];
	registroPlano(): Herramienta[];
	buscarHerramientas(consulta: string): Herramienta[];
	registrarReciente(almacenado: string | null, ruta: string): string | null;
	leerRecientes(almacenado: string | null): string[];

	tasas(): TasasLegales;
	etiquetaTasa(tasa: number): string;
	referenciasLegales(): ReferenciasLegales;
	enlacesLegales(): EnlacesLegales;
	leerNumero(valor: unknown): number;
	redondearCentavos(x: number): number;

	textoDinero(valor: unknown): string;
	montoEnLetras(monto: number): string;
	fechaLarga(fecha: string): string;
	fechaHoy(ahoraMs: number): string;
	listaComas(texto: string): string[];
	nombreArchivo(documento: string): string;

	clavesRespaldo(): string[];
	cargarLista(almacenado: string | null): unknown[];
	guardarRegistro(clave: string, almacenado: string | null, registro: object): string | null;
	eliminarRegistro(almacenado: string | null, id: string): string | null;
	leerEmisor(almacenado: string | null): Record<string, unknown> | null;
	textoEmisor(perfil: object): string | null;
	exportarRespaldo(almacen: Record<string, string | null>): string;
	importarRespaldo(texto: string): Escritura[] | null;
	nombreRespaldo(hoy: string): string;

	calcularLiquidacion(entrada: object, tasas: object | undefined): ResultadoLiquidacion;
	estadoLiquidacion(entrada: object): EstadoLiquidacion;
	opcionesLiquidacion(): OpcionesLiquidacion;
	pdfLiquidacion(resultado: ResultadoLiquidacion, entrada: object, modo: string): Uint8Array;

	herramientasPrefill(): HerramientaPrefill[];
	aplicarPrefill(
		tool: string,
		formulario: object,
		prefill: unknown
	): Record<string, unknown> | null;

	leerFeriadosNager(respuesta: unknown): Feriado[];
	leerFeriadosWeb(respuesta: unknown): Feriado[];
	proximoFeriado(feriados: Feriado[], desde: string): Feriado | null;
	avisoFeriado(feriado: Feriado, hoy: string): AvisoFeriado | null;
}

export interface OpcionesModulo {
	wasmBinary?: ArrayBuffer | Uint8Array;
	locateFile?: (ruta: string) => string;
}

export default function crearModuloVentola(opciones?: OpcionesModulo): Promise<ModuloVentola>;
