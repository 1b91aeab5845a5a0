// The typed facade over the wasm core: the only importer of the module.
// Screens call these functions synchronously once `iniciarCore` has resolved.
import type {
	AvisoFeriado,
	EnlacesLegales,
	Escritura,
	Feriado,
	Grupo,
	Herramienta,
	ModuloVentola,
	EntradaLiquidacion,
	EstadoLiquidacion,
	HerramientaPrefill,
	Opcion,
	OpcionesLiquidacion,
	OpcionMotivo,
	ResultadoLiquidacion,
	Rubro,
	TiempoServicio,
	ReferenciaLegal,
	ReferenciasLegales,
	TasasLegales
} from './generated/ventola.mjs';
import { cargarModulo } from './cargar';

export type {
	AvisoFeriado,
	EnlacesLegales,
	Escritura,
	Feriado,
	Grupo,
	Herramienta,
	EntradaLiquidacion,
	EstadoLiquidacion,
	HerramientaPrefill,
	Opcion,
	OpcionesLiquidacion,
	OpcionMotivo,
	ResultadoLiquidacion,
	Rubro,
	TiempoServicio,
	ReferenciaLegal,
	ReferenciasLegales,
	TasasLegales
};

let modulo: ModuloVentola | undefined;
let cargando: Promise<void> | undefined;
// The registry is a constant: read it across the boundary once.
let grupos: Grupo[] | undefined;
let plano: Herramienta[] | undefined;
// Constants of the build: read once.
let tablaTasas: TasasLegales | undefined;
let referencias: ReferenciasLegales | undefined;
let enlaces: EnlacesLegales | undefined;

/** Loads the core once; later calls share the same load. */
export function iniciarCore(): Promise<void> {
	cargando ??= cargarModulo().then(
		(m) => {
			modulo = m;
		},
		(error: unknown) => {
			cargando = undefined; // let a later call try again
			throw error;
		}
	);
	return cargando;
}

function core(): ModuloVentola {
	if (!modulo) throw new Error('El núcleo de Ventola aún no está cargado (iniciarCore).');
	return modulo;
}

/** The five tool groups in menu order. */
export function registro(): Grupo[] {
	grupos ??= core().registro();
	return grupos;
}

/** The nineteen tools in registry order. */
export function registroPlano(): Herramienta[] {
	plano ??= core().registroPlano();
	return plano;
}

/** Palette matching: "iva" → Proforma, Calculadoras; "" → every tool. */
export function buscarHerramientas(consulta: string): Herramienta[] {
	return core().buscarHerramientas(consulta);
}

/** The recents text to store after opening `ruta`, or null to store nothing. */
export function registrarReciente(almacenado: string | null, ruta: string): string | null {
	return core().registrarReciente(almacenado, ruta);
}

/** The stored recent routes, newest first; [] for a missing or bad value. */
export function leerRecientes(almacenado: string | null): string[] {
	return core().leerRecientes(almacenado);
}

// --- Legal rates, money arithmetic and references -------------------------

/** The legal rates table in force ({vigencia: "2026", sbu: 482, iva: 15, …}). */
export function tasas(): TasasLegales {
	tablaTasas ??= Object.freeze(core().tasas());
	return tablaTasas;
}

/** A rate as labels print it: 9.45 → "9.45", 482 → "482". */
export function etiquetaTasa(tasa: number): string {
	return core().etiquetaTasa(tasa);
}

/** The four "Base legal" lists, each row with its link resolved. */
export function referenciasLegales(): ReferenciasLegales {
	referencias ??= core().referenciasLegales();
	return referencias;
}

/** The links to the official legal texts (build-time settings). */
export function enlacesLegales(): EnlacesLegales {
	enlaces ??= core().enlacesLegales();
	return enlaces;
}

/** A form value as a number: "12.5" → 12.5, "1,5" → 0, empty or missing → 0. */
export function leerNumero(valor: number | string | null | undefined): number {
	return core().leerNumero(valor);
}

/** Cents rounding with halves up on the double product: 0.125 → 0.13, 1.005 → 1. */
export function redondearCentavos(x: number): number {
	return core().redondearCentavos(x);
}

// --- Spanish wording ----------------------------------------------------------

/** Money text for PDFs and previews: 1234.5 → "$ 1234.50", "" → "$ 0.00". */
export function textoDinero(valor: number | string | null | undefined): string {
	return core().textoDinero(valor);
}

/** Amount in words: 1234.56 → "mil doscientos treinta y cuatro con 56/100 dólares". */
export function montoEnLetras(monto: number): string {
	return core().montoEnLetras(monto);
}

/** Long date: "2026-07-08" → "8 de julio de 2026"; other texts come back unchanged. */
export function fechaLarga(fecha: string): string {
	return core().fechaLarga(fecha);
}

/** Today's UTC calendar date as "YYYY-MM-DD" (the core has no clock). */
export function fechaHoy(ahoraMs: number = Date.now()): string {
	return core().fechaHoy(ahoraMs);
}

/** "Excel, , ventas," → ["Excel", "ventas"]. */
export function listaComas(texto: string): string[] {
	return core().listaComas(texto);
}

/** "liquidacion" → "liquidacion-ventola.pdf". */
export function nombreArchivo(documento: string): string {
	return core().nombreArchivo(documento);
}

// --- Local store rules (the platform module does the reading and writing) -------

/** The fourteen keys a backup carries, in backup order. */
export function clavesRespaldo(): string[] {
	return core().clavesRespaldo();
}

/** The records of a stored list, newest first; [] for a missing or unreadable value. */
export function cargarLista<T = Record<string, unknown>>(almacenado: string | null): T[] {
	return core().cargarLista(almacenado) as T[];
}

/**
 * The text to store after saving `registro` under `clave`: same `id` replaced,
 * newest first, cut to the key's cap (100; 1000 for the cash book). null when
 * `clave` holds no record list or `registro` is not an object.
 */
export function guardarRegistro(
	clave: string,
	almacenado: string | null,
	registro: object
): string | null {
	return core().guardarRegistro(clave, almacenado, registro);
}

/** The text to store after deleting `id`; null (store nothing) when `id` is empty. */
export function eliminarRegistro(almacenado: string | null, id: string): string | null {
	return core().eliminarRegistro(almacenado, id);
}

/** The stored issuer profile, or null when missing or not an object. */
export function leerEmisor<T = Record<string, unknown>>(almacenado: string | null): T | null {
	return core().leerEmisor(almacenado) as T | null;
}

/** The text to store for an issuer profile object. */
export function textoEmisor(perfil: object): string | null {
	return core().textoEmisor(perfil);
}

/** The backup file text for the stored texts of the backup keys. */
export function exportarRespaldo(almacen: Record<string, string | null>): string {
	return core().exportarRespaldo(almacen);
}

/** What importing a backup writes, in order, or null for "Archivo inválido" (write nothing). */
export function importarRespaldo(texto: string): Escritura[] | null {
	return core().importarRespaldo(texto);
}

/** "ventola-respaldo-2026-07-08.json" for today's date. */
export function nombreRespaldo(hoy: string = fechaHoy()): string {
	return core().nombreRespaldo(hoy);
}

// --- Liquidation ----------------------------------------------------------------

let opcionesLiq: OpcionesLiquidacion | undefined;
let prefillables: HerramientaPrefill[] | undefined;

/**
 * The liquidation of a form: {rubros, total, tiempo, notas}, with the rates in
 * force unless `tabla` is given. Screens call it when `estadoLiquidacion` is 'completa'.
 */
export function calcularLiquidacion(
	entrada: Partial<EntradaLiquidacion>,
	tabla?: Partial<TasasLegales>
): ResultadoLiquidacion {
	return core().calcularLiquidacion(entrada, tabla);
}

/** 'completa'; 'incompleta' (pay or a date missing); 'salidaNoPosterior' (exit not after entry). */
export function estadoLiquidacion(entrada: Partial<EntradaLiquidacion>): EstadoLiquidacion {
	return core().estadoLiquidacion(entrada);
}

/** The causes, regions and protections the form offers, with their labels. */
export function opcionesLiquidacion(): OpcionesLiquidacion {
	opcionesLiq ??= core().opcionesLiquidacion();
	return opcionesLiq;
}

/** The report "Liquidación referencial" as PDF bytes; 'imprimir' marks it to print on opening. */
export function pdfLiquidacion(
	resultado: ResultadoLiquidacion,
	entrada: Partial<EntradaLiquidacion>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array {
	return core().pdfLiquidacion(resultado, entrada, modo);
}

// --- Prefill hand-off rules -----------------------------------------------------

/** The eleven tools that accept a hand-off, with route, mode and accepted fields. */
export function herramientasPrefill(): HerramientaPrefill[] {
	prefillables ??= core().herramientasPrefill();
	return prefillables;
}

/**
 * The form after applying a hand-off on the screen of `tool`, or null when the
 * hand-off is not for it (it then stays pending).
 */
export function aplicarPrefill<T extends object>(
	tool: string,
	formulario: T,
	prefill: unknown
): T | null {
	return core().aplicarPrefill(tool, formulario, prefill) as T | null;
}

// --- Public holidays (the interface makes the requests) ---------------------

/** The Nager.Date answer as holidays: `localName`, or `name` when it is empty; not an array → []. */
export function leerFeriadosNager(respuesta: unknown): Feriado[] {
	return core().leerFeriadosNager(respuesta);
}

/** The web deployment's answer as holidays: its `feriados` list, [] when missing. */
export function leerFeriadosWeb(respuesta: unknown): Feriado[] {
	return core().leerFeriadosWeb(respuesta);
}

/** The first holiday on or after `desde` in date order; `desde` "" takes the first one. */
export function proximoFeriado(feriados: Feriado[], desde: string): Feriado | null {
	return core().proximoFeriado(feriados, desde);
}

/** The home screen's notice: {nombre, fecha: "1 de mayo", dias, cuando: "(en 1 día)"}; null when past. */
export function avisoFeriado(feriado: Feriado, hoy: string): AvisoFeriado | null {
	return core().avisoFeriado(feriado, hoy);
}
