// The tax and holiday calendar; the interface fetches the holidays.
import type {
	FeriadosAnio,
	GrupoFeriados,
	Obligacion,
	TextoVencimiento,
	VistaMes
} from './generated/ventola.mjs';
import type { Feriado } from './generated/ventola.mjs';
import { core } from './modulo';

export type { FeriadosAnio, GrupoFeriados, Obligacion, TextoVencimiento, VistaMes };

/** Day of the following month the monthly declaration falls due: 1 → 10 … 9 → 26, 0 → 28. */
export function diaVencimiento(noveno: string | number): number {
	return core().diaVencimiento(noveno);
}

/** {inicio, dia: "día 10", fin} of the due-day sentence. */
export function textoVencimiento(noveno: string | number): TextoVencimiento {
	return core().textoVencimiento(noveno);
}

// Constants of the build: read once.
let obligaciones: Obligacion[] | undefined;
let incluidos: GrupoFeriados[] | undefined;
let meses: string[] | undefined;
let iniciales: string[] | undefined;

/** The five yearly obligations, in screen order. */
export function obligacionesAnuales(): Obligacion[] {
	obligaciones ??= Object.freeze(core().obligacionesAnuales()) as Obligacion[];
	return obligaciones;
}

/** The built-in holidays (those of 2026), shown until a fetch answers. */
export function feriadosIncluidos(): GrupoFeriados[] {
	incluidos ??= Object.freeze(core().feriadosIncluidos()) as GrupoFeriados[];
	return incluidos;
}

/** "Enero" … "Diciembre". */
export function nombresMeses(): string[] {
	meses ??= Object.freeze(core().nombresMeses()) as string[];
	return meses;
}

/** "L", "M", "M", "J", "V", "S", "D". */
export function inicialesSemana(): string[] {
	iniciales ??= Object.freeze(core().inicialesSemana()) as string[];
	return iniciales;
}

/** Holiday records grouped by name and month, in the order of each group's first record. */
export function agruparFeriados(registros: Feriado[]): GrupoFeriados[] {
	return core().agruparFeriados(registros);
}

/** The Lucide icon of a holiday by its name. */
export function iconoFeriado(nombre: string): string {
	return core().iconoFeriado(nombre);
}

/** A month's grid from Monday; null for the blanks before the 1st. `mes` counts from 0. */
export function celdasMes(anio: number, mes: number): (number | null)[] {
	return core().celdasMes(anio, mes);
}

/** One view per month that has a holiday, in month order. */
export function vistasMes(anio: number, grupos: GrupoFeriados[]): VistaMes[] {
	return core().vistasMes(anio, grupos);
}

/** What the calendar shows for a year once its request ended (records [] when it failed). */
export function feriadosAnio(anio: number, registros: Feriado[]): FeriadosAnio {
	return core().feriadosAnio(anio, registros);
}
