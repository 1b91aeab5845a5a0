// The assistant's conversation against a stubbed chat service, with the real core.
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { iniciarCore } from '$lib/core';
import { prefillPendiente } from '$lib/frame/prefill.svelte';
import { Conversacion, disculpa, sinRespuesta } from './conversacion.svelte';

beforeAll(() => iniciarCore());

const json = (cuerpo: unknown, estado = 200) =>
	new Response(JSON.stringify(cuerpo), {
		status: estado,
		headers: { 'Content-Type': 'application/json' }
	});

function conServicio(responder: () => Response | Promise<Response>, ruta = '/') {
	const pedir = vi.fn<typeof fetch>(async () => responder());
	const abrir = vi.fn();
	const conversacion = new Conversacion({ pedir, abrir, rutaActual: () => ruta });
	return { conversacion, pedir, abrir };
}

const ultima = (c: Conversacion) => c.mensajes.at(-1)?.content;

describe('Conversacion', () => {
	it.each([
		['the content', json({ content: 'Hola', error: 'no' }), 'Hola'],
		['the error when there is no content', json({ error: 'Límite alcanzado' }), 'Límite alcanzado'],
		['"Sin respuesta." without either', json({}), sinRespuesta],
		['"Sin respuesta." for a reply that is not an object', json([1, 2]), sinRespuesta],
		[
			'"Sin respuesta." for texts that are not texts',
			json({ content: 5, error: {} }),
			sinRespuesta
		],
		[
			'the service error of an error status',
			json({ error: 'Servicio ocupado' }, 503),
			'Servicio ocupado'
		],
		['the apology for an error status without one', json({ content: 'x' }, 500), disculpa],
		['the apology for a body that is not JSON', new Response('<html>', { status: 502 }), disculpa]
	])('answers with %s', async (_, respuesta, esperado) => {
		const { conversacion } = conServicio(() => respuesta);
		await conversacion.enviar('  Hola  ');
		expect(conversacion.mensajes).toEqual([
			{ role: 'user', content: 'Hola' },
			{ role: 'assistant', content: esperado }
		]);
		expect(conversacion.esperando).toBe(false);
	});

	it('answers with the apology when the network fails', async () => {
		const { conversacion } = conServicio(() => Promise.reject(new TypeError('Failed to fetch')));
		await conversacion.enviar('Hola');
		expect(ultima(conversacion)).toBe(disculpa);
	});

	it('sends the whole conversation, earlier answers and error texts included', async () => {
		let n = 0;
		const { conversacion, pedir } = conServicio(() =>
			++n === 1 ? json({}, 500) : json({ content: 'Bien' })
		);
		await conversacion.enviar('Uno');
		await conversacion.enviar('Dos');
		const [ruta, opciones] = pedir.mock.calls[1];
		expect(ruta).toBe('/api/chat');
		expect(opciones?.method).toBe('POST');
		expect(JSON.parse(String(opciones?.body))).toEqual({
			messages: [
				{ role: 'user', content: 'Uno' },
				{ role: 'assistant', content: disculpa },
				{ role: 'user', content: 'Dos' }
			]
		});
	});

	it('sends nothing for blanks, and one request at a time', async () => {
		let soltar: (r: Response) => void = () => {};
		const { conversacion, pedir } = conServicio(() => new Promise((r) => (soltar = r)));
		await conversacion.enviar('   ');
		expect(pedir).not.toHaveBeenCalled();

		const primera = conversacion.enviar('Uno');
		expect(conversacion.esperando).toBe(true);
		await conversacion.enviar('Dos');
		expect(pedir).toHaveBeenCalledTimes(1);
		soltar(json({ content: 'Listo' }));
		await primera;
		expect(conversacion.mensajes.map((m) => m.content)).toEqual(['Uno', 'Listo']);
	});

	describe('a reply that names a tool', () => {
		const accion = { tool: 'recibo', campos: { recibiDe: 'Juan', monto: 50 } };

		it('leaves the hand-off and opens the tool', async () => {
			const { conversacion, abrir } = conServicio(() => json({ content: 'Listo', action: accion }));
			await conversacion.enviar('Un recibo para Juan');
			expect(prefillPendiente()).toEqual(accion);
			expect(abrir).toHaveBeenCalledWith('/recibo');
			expect(ultima(conversacion)).toBe('Listo');
		});

		it('does not navigate when the tool is already open', async () => {
			const { conversacion, abrir } = conServicio(
				() => json({ content: 'Listo', action: accion }),
				'/recibo/'
			);
			await conversacion.enviar('Un recibo');
			expect(prefillPendiente()).toEqual(accion);
			expect(abrir).not.toHaveBeenCalled();
		});

		it.each([
			['a tool outside the eleven', { tool: 'caja', campos: { monto: 1 } }],
			['no fields', { tool: 'recibo' }],
			['fields that are not an object', { tool: 'recibo', campos: 'Juan' }],
			['no tool', { campos: { monto: 1 } }],
			['an action that is not an object', 'recibo']
		])('ignores %s but still shows the text', async (_, action) => {
			const antes = prefillPendiente();
			const { conversacion, abrir } = conServicio(() => json({ content: 'Veamos', action }));
			await conversacion.enviar('Hola');
			expect(prefillPendiente()).toEqual(antes);
			expect(abrir).not.toHaveBeenCalled();
			expect(ultima(conversacion)).toBe('Veamos');
		});
	});
});
