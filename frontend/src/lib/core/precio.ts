// The sale price of a product from its cost and the percentage earned.
import type { ModoPrecio, PrecioVenta } from './generated/ventola.mjs';
import { core } from './modulo';

export type { ModoPrecio, PrecioVenta };

type Valor = number | string | null | undefined;

/**
 * The price for `costo` earning `porcentaje` as a markup on cost or a margin
 * on price (capped at 99.9 %), with VAT at `tasaIva` percent.
 */
export function precioVenta(
	costo: Valor,
	porcentaje: Valor,
	modo: ModoPrecio,
	tasaIva: Valor
): PrecioVenta {
	return core().precioVenta(costo, porcentaje, modo, tasaIva);
}
