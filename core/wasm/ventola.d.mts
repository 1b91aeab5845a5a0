// Types of the Emscripten glue: the module is the sum of its binding files,
// each typed in the .d.mts beside it. `make wasm` copies them all.
import type { ModuloQr } from './business/qr.mjs';
import type { ModuloCatalogo } from './business/catalogo.mjs';
import type { ModuloWhatsapp } from './business/whatsapp.mjs';
import type { ModuloCaja } from './business/caja.mjs';
import type { ModuloCalculadoras } from './calc/calculadoras.mjs';
import type { ModuloCalendario } from './calc/calendario.mjs';
import type { ModuloFeriados } from './calc/feriados.mjs';
import type { ModuloPrecio } from './calc/precio.mjs';
import type { ModuloValidador } from './calc/validador.mjs';
import type { ModuloNumeros } from './common/numeros.mjs';
import type { ModuloContrato } from './documents/contrato.mjs';
import type { ModuloEmisor } from './documents/emisor.mjs';
import type { ModuloProforma } from './documents/proforma.mjs';
import type { ModuloRecibo } from './documents/recibo.mjs';
import type { ModuloCarta } from './documents/carta.mjs';
import type { ModuloCobro } from './documents/cobro.mjs';
import type { ModuloPagare } from './documents/pagare.mjs';
import type { ModuloCv } from './documents/cv.mjs';
import type { ModuloRedaccion } from './documents/redaccion.mjs';
import type { ModuloRegistro } from './frame/registro.mjs';
import type { ModuloActa } from './labour/acta.mjs';
import type { ModuloHorasExtra } from './labour/horas_extra.mjs';
import type { ModuloLiquidacion } from './labour/liquidacion.mjs';
import type { ModuloRol } from './labour/rol.mjs';
import type { ModuloTasas } from './labour/tasas.mjs';
import type { ModuloAlmacen } from './store/almacen.mjs';
import type { ModuloHistorial } from './store/historial.mjs';
import type { ModuloPrefill } from './store/prefill.mjs';
import type { ModuloPuente } from './puente.mjs';

export type * from './business/qr.mjs';
export type * from './business/catalogo.mjs';
export type * from './business/whatsapp.mjs';
export type * from './business/caja.mjs';
export type * from './calc/calculadoras.mjs';
export type * from './calc/calendario.mjs';
export type * from './calc/feriados.mjs';
export type * from './calc/precio.mjs';
export type * from './calc/validador.mjs';
export type * from './common/numeros.mjs';
export type * from './documents/contrato.mjs';
export type * from './documents/emisor.mjs';
export type * from './documents/proforma.mjs';
export type * from './documents/recibo.mjs';
export type * from './documents/carta.mjs';
export type * from './documents/cobro.mjs';
export type * from './documents/pagare.mjs';
export type * from './documents/cv.mjs';
export type * from './documents/redaccion.mjs';
export type * from './frame/registro.mjs';
export type * from './labour/acta.mjs';
export type * from './labour/horas_extra.mjs';
export type * from './labour/liquidacion.mjs';
export type * from './labour/rol.mjs';
export type * from './labour/tasas.mjs';
export type * from './store/almacen.mjs';
export type * from './store/historial.mjs';
export type * from './store/prefill.mjs';
export type * from './puente.mjs';

export type ModuloVentola = ModuloRegistro &
	ModuloNumeros &
	ModuloTasas &
	ModuloRedaccion &
	ModuloAlmacen &
	ModuloHistorial &
	ModuloPrefill &
	ModuloFeriados &
	ModuloCalculadoras &
	ModuloPrecio &
	ModuloLiquidacion &
	ModuloRol &
	ModuloHorasExtra &
	ModuloActa &
	ModuloValidador &
	ModuloCalendario &
	ModuloPuente &
	ModuloEmisor &
	ModuloProforma &
	ModuloRecibo &
	ModuloCarta &
	ModuloCobro &
	ModuloPagare &
	ModuloContrato &
	ModuloCv &
	ModuloQr &
	ModuloCatalogo &
	ModuloWhatsapp &
	ModuloCaja;

export interface OpcionesModulo {
	wasmBinary?: ArrayBuffer | Uint8Array;
	locateFile?: (ruta: string) => string;
}

export default function crearModuloVentola(opciones?: OpcionesModulo): Promise<ModuloVentola>;
