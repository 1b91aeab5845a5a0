/** `markup`: the percentage is added on the cost; `margen`: it is the share of the price. */
export type ModoPrecio = 'markup' | 'margen';

/** A sale price in cents; the two percentages to hundredths. */
export interface PrecioVenta {
	precio: number;
	ganancia: number;
	iva: number;
	precioConIva: number;
	markup: number;
	margen: number;
	/** "30%", "42.86%" */
	textoMarkup: string;
	/** "23.08%", "99.9%" */
	textoMargen: string;
}

export interface ModuloPrecio {
	precioVenta(costo: unknown, porcentaje: unknown, modo: unknown, tasaIva: unknown): PrecioVenta;
}
