/**
 * The history screen's state: the saved lists as the core words them, and what
 * the screen does with an entry (download, open, delete and undo) and with a
 * backup file (download, restore after confirming).
 */
import { clavesRespaldo, cargarLista, limitesEntrada, tasas } from '$lib/core';
import {
	clavesHistorial,
	pdfHistorial,
	resumenRespaldo,
	seccionesHistorial,
	type CambioRespaldo,
	type EntradaHistorial,
	type SeccionHistorial
} from '$lib/core/historial';
import { abrirRegistro } from '$lib/frame/abrirRegistro';
import { avisar, type DatosAviso } from '$lib/frame/avisos';
import { leerTexto, type ClaveAlmacen, type ResultadoEscritura } from '$lib/platform/almacen';
import { avisarSiNoGuardado, avisoFalloGuardado } from '$lib/platform/avisoGuardado';
import { entregar } from '$lib/platform/entrega';
import { nuevoIdRegistro } from '$lib/platform/idRegistro';
import {
	borrarDeLista,
	importarAlmacen,
	reponerEnLista,
	type ClaveLista
} from '$lib/platform/registros';
import { descargarRespaldo } from '$lib/platform/respaldo';

type Registro = Record<string, unknown>;

/** A picked backup waiting for the user's yes: its text and what it would replace. */
export interface RestauracionPendiente {
	nombreArchivo: string;
	texto: string;
	cambios: CambioRespaldo[];
	/** Records of the file that repeat an id in their list and get a fresh one. */
	idsNuevos: number;
}

/** The restore question's sentence on repeated ids; '' when there are none. */
export function textoIdsNuevos(n: number): string {
	if (n === 0) return '';
	return n === 1
		? '1 registro del archivo repite el id de otro de su lista y se guardará con un id nuevo.'
		: `${n} registros del archivo repiten el id de otro de su lista y se guardarán con un id nuevo.`;
}

const avisoInvalido: DatosAviso = { titulo: 'Archivo inválido', color: 'error', icono: 'x' };
const avisoRestaurado: DatosAviso = {
	titulo: 'Datos restaurados',
	color: 'success',
	icono: 'check'
};

/** The stored texts of the backup keys, as the core reads them. */
function almacenActual(): Record<string, string | null> {
	const almacen: Record<string, string | null> = {};
	for (const clave of clavesRespaldo()) almacen[clave] = leerTexto(clave as ClaveAlmacen);
	return almacen;
}

/**
 * The stored record an entry stands for. The entry's position finds it; its id
 * confirms it, so a list changed elsewhere since the screen loaded never hands
 * over the wrong record.
 */
function registroDe(
	seccion: SeccionHistorial,
	entrada: EntradaHistorial
): { registro: Registro; indice: number } | null {
	const lista = cargarLista<Registro>(leerTexto(seccion.clave as ClaveAlmacen));
	const enSuSitio = lista[entrada.indice];
	if (enSuSitio && (entrada.id === '' || enSuSitio.id === entrada.id)) {
		return { registro: enSuSitio, indice: entrada.indice };
	}
	if (entrada.id === '') return null;
	const indice = lista.findIndex((r) => r.id === entrada.id);
	return indice < 0 ? null : { registro: lista[indice], indice };
}

/** Why a restore wrote nothing, in the user's words. */
function avisoRestauracionFallida(resultado: ResultadoEscritura): DatosAviso {
	switch (resultado) {
		case 'invalido':
			return avisoInvalido;
		case 'lleno':
			return {
				titulo: 'No se pudo restaurar',
				descripcion: 'El espacio de almacenamiento está lleno. Tus datos quedaron como estaban.',
				color: 'error',
				icono: 'x'
			};
		case 'no-disponible':
			return {
				titulo: 'No se pudo restaurar',
				descripcion: 'Este navegador no permite guardar datos en este dispositivo.',
				color: 'error',
				icono: 'x'
			};
		default:
			return avisoFalloGuardado(resultado) ?? avisoInvalido;
	}
}

/** Entries drawn in the first frame: more than a screenful, few enough to paint at once. */
export const primerLote = 15;
/** Entries added per frame after it, until every entry is drawn. */
export const lote = 200;

/**
 * The sections with only their first `cupo` entries, in screen order; a section
 * none of whose entries fits yet is left out.
 */
export function recortar(secciones: SeccionHistorial[], cupo: number): SeccionHistorial[] {
	const visibles: SeccionHistorial[] = [];
	let quedan = cupo;
	for (const seccion of secciones) {
		if (quedan <= 0) break;
		const entradas =
			seccion.entradas.length <= quedan ? seccion.entradas : seccion.entradas.slice(0, quedan);
		quedan -= entradas.length;
		visibles.push(entradas === seccion.entradas ? seccion : { ...seccion, entradas });
	}
	return visibles;
}

export class PantallaHistorial {
	secciones = $state.raw<SeccionHistorial[]>([]);
	restauracion = $state.raw<RestauracionPendiente | null>(null);
	/**
	 * How many entries are drawn. A long history opens with its first entries
	 * and draws the rest a batch per frame, so the screen never waits on the
	 * last of 1,200 rows to appear.
	 */
	cupo = $state(primerLote);
	/** Counts the reloads, so the screen knows to draw the rest again. */
	lecturas = $state(0);
	/** The stored lists not read yet, in screen order, with their texts. */
	#porLeer: Record<string, string | null> = {};
	readonly visibles = $derived(recortar(this.secciones, this.cupo));
	readonly total = $derived(this.secciones.reduce((n, s) => n + s.entradas.length, 0));

	constructor() {
		this.#leer(primerLote);
	}

	/**
	 * Every list again, after a delete, an undo or a restore: all at once, so
	 * the sections below a screenful never vanish for a frame and the page keeps
	 * its scroll position.
	 */
	recargar(): void {
		this.#leer(Infinity);
	}

	/**
	 * Reads the lists in screen order until `hasta` entries are found; the rest
	 * wait for dibujarMas, so opening a long history does not read it whole
	 * before anything shows. With fewer entries every list has been read, so an
	 * empty screen is a truly empty history.
	 */
	#leer(hasta: number): void {
		const almacen = almacenActual();
		const claves = clavesHistorial();
		const leidas: SeccionHistorial[] = [];
		let entradas = 0;
		let i = 0;
		for (; i < claves.length && entradas < hasta; i++) {
			for (const s of seccionesHistorial({ [claves[i]]: almacen[claves[i]] })) {
				leidas.push(s);
				entradas += s.entradas.length;
			}
		}
		this.#porLeer = Object.fromEntries(claves.slice(i).map((k) => [k, almacen[k]]));
		this.secciones = leidas;
		this.lecturas++;
	}

	/** The lists not read yet, or one more batch of entries; false once all is drawn. */
	dibujarMas(): boolean {
		if (Object.keys(this.#porLeer).length > 0) {
			this.secciones = [...this.secciones, ...seccionesHistorial(this.#porLeer)];
			this.#porLeer = {};
			return true;
		}
		if (this.cupo >= this.total) return false;
		this.cupo += lote;
		return this.cupo < this.total;
	}

	/** The entry's document again, with the legal rates in force now. */
	descargar(seccion: SeccionHistorial, entrada: EntradaHistorial): void {
		const hallado = registroDe(seccion, entrada);
		const bytes = hallado
			? pdfHistorial(seccion.clave, hallado.registro, tasas(), 'descargar')
			: null;
		void entregar(bytes, seccion.archivo, 'descargar');
	}

	async abrir(seccion: SeccionHistorial, entrada: EntradaHistorial): Promise<void> {
		if (entrada.id === '') return;
		const hallado = registroDe(seccion, entrada);
		if (!hallado) {
			this.recargar();
			return;
		}
		await abrirRegistro(seccion.ruta, seccion.clave, hallado.registro);
	}

	/** Deletes at once; the notice can put the record back where it was. */
	eliminar(seccion: SeccionHistorial, entrada: EntradaHistorial): void {
		if (entrada.id === '') return;
		const hallado = registroDe(seccion, entrada);
		if (!hallado) {
			this.recargar();
			return;
		}
		const { registro, indice } = hallado;
		if (!avisarSiNoGuardado(borrarDeLista(seccion.clave as ClaveLista, entrada.id))) return;
		this.recargar();
		avisar({
			titulo: 'Registro eliminado',
			descripcion: `${seccion.titulo}: ${entrada.primera}`,
			color: 'neutral',
			acciones: [
				{
					etiqueta: 'Deshacer',
					accion: () => this.#reponer(seccion.clave, registro, indice)
				}
			]
		});
	}

	#reponer(clave: string, registro: Registro, indice: number): void {
		const repuesto = reponerEnLista(clave as ClaveLista, registro as { id: string }, indice);
		if (avisarSiNoGuardado(repuesto)) this.recargar();
	}

	respaldar(): void {
		descargarRespaldo();
	}

	/**
	 * A picked file: read it and, when it is a backup, ask before replacing
	 * anything. Nothing is written here.
	 */
	async elegirArchivo(archivo: File): Promise<void> {
		const limite = limitesEntrada().respaldo;
		// A UTF-16 unit takes at most three bytes of UTF-8: past this the text is too long for sure.
		if (archivo.size > limite * 3) {
			avisar(avisoRestauracionFallida('demasiado-grande'));
			return;
		}
		let texto: string;
		try {
			texto = await archivo.text();
		} catch {
			avisar({
				titulo: 'No se pudo leer el archivo',
				descripcion: 'Vuelve a elegirlo o prueba con otra copia del respaldo.',
				color: 'error',
				icono: 'x'
			});
			return;
		}
		if (texto.length > limite) {
			avisar(avisoRestauracionFallida('demasiado-grande'));
			return;
		}
		const cambios = resumenRespaldo(texto, almacenActual());
		if (cambios === null) {
			avisar(avisoInvalido);
			return;
		}
		const idsNuevos = cambios.reduce((n, c) => n + c.idsNuevos, 0);
		if (cambios.length === 0) {
			// Nothing in it would replace anything: no question to ask.
			this.#restaurar(texto, idsNuevos);
			return;
		}
		this.restauracion = { nombreArchivo: archivo.name, texto, cambios, idsNuevos };
	}

	cancelarRestauracion(): void {
		this.restauracion = null;
	}

	confirmarRestauracion(): void {
		const pendiente = this.restauracion;
		this.restauracion = null;
		if (pendiente) this.#restaurar(pendiente.texto, pendiente.idsNuevos);
	}

	#restaurar(texto: string, idsNuevos: number): void {
		// The core has no random source: the fresh ids are made here.
		const ids = Array.from({ length: idsNuevos }, nuevoIdRegistro);
		const resultado = importarAlmacen(texto, ids);
		if (resultado !== 'hecho') {
			avisar(avisoRestauracionFallida(resultado));
			return;
		}
		this.recargar();
		avisar(avisoRestaurado);
	}
}
