// Which years the home screen asks for, and what it names, as the clock moves.
import { beforeAll, expect, it } from 'vitest';
import { iniciarCore, type Feriado } from '$lib/core';
import { buscarAvisoFeriado } from './feriado';

beforeAll(() => iniciarCore());

// The services promise no order.
const porAnio: Record<number, Feriado[]> = {
	2026: [
		{ date: '2026-12-25', nombre: 'Navidad' },
		{ date: '2026-05-01', nombre: 'Día del Trabajo' },
		{ date: '2026-01-01', nombre: 'Año Nuevo' }
	],
	2027: [
		{ date: '2027-02-08', nombre: 'Carnaval' },
		{ date: '2027-01-01', nombre: 'Año Nuevo' }
	]
};

function pedirRegistrando(pedidos: number[]) {
	return async (anio: number) => {
		pedidos.push(anio);
		return porAnio[anio] ?? [];
	};
}

it.each([
	{ ahora: '2026-05-01T15:00:00Z', pedidos: [2026], texto: 'Día del Trabajo, 1 de mayo (es hoy)' },
	{
		ahora: '2026-04-30T15:00:00Z',
		pedidos: [2026],
		texto: 'Día del Trabajo, 1 de mayo (en 1 día)'
	},
	{
		ahora: '2026-04-21T15:00:00Z',
		pedidos: [2026],
		texto: 'Día del Trabajo, 1 de mayo (en 10 días)'
	},
	{ ahora: '2026-12-25T23:59:59Z', pedidos: [2026], texto: 'Navidad, 25 de diciembre (es hoy)' },
	{
		ahora: '2026-12-26T00:00:00Z',
		pedidos: [2026, 2027],
		texto: 'Año Nuevo, 1 de enero (en 6 días)'
	}
])('at $ahora it asks $pedidos and names "$texto"', async ({ ahora, pedidos, texto }) => {
	const hechos: number[] = [];
	const aviso = await buscarAvisoFeriado(new Date(ahora), pedirRegistrando(hechos));
	expect(aviso && `${aviso.nombre}, ${aviso.fecha} ${aviso.cuando}`).toBe(texto);
	expect(hechos).toEqual(pedidos);
});

it('no holiday left in either year gives no notice', async () => {
	const hechos: number[] = [];
	expect(await buscarAvisoFeriado(new Date('2027-03-01T12:00:00Z'), pedirRegistrando(hechos))).toBe(
		null
	);
	expect(hechos).toEqual([2027, 2028]);
});

it('a failed request rejects, whichever year it was for', async () => {
	const falla = async () => {
		throw new TypeError('Failed to fetch');
	};
	await expect(buscarAvisoFeriado(new Date('2026-05-01T12:00:00Z'), falla)).rejects.toThrow();
	const soloEsteAnio = async (anio: number) => {
		if (anio === 2026) return porAnio[2026];
		throw new TypeError('Failed to fetch');
	};
	await expect(
		buscarAvisoFeriado(new Date('2026-12-28T12:00:00Z'), soloEsteAnio)
	).rejects.toThrow();
});
