import { describe, expect, it } from 'vitest';
import { esAtajoPaleta } from './atajo';

type Teclas = Partial<
	Pick<KeyboardEvent, 'key' | 'code' | 'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey' | 'repeat'>
>;

const evento = (teclas: Teclas) =>
	({
		key: 'k',
		code: 'KeyK',
		ctrlKey: false,
		metaKey: false,
		altKey: false,
		shiftKey: false,
		repeat: false,
		...teclas
	}) as KeyboardEvent;

describe('esAtajoPaleta', () => {
	it.each([
		{ caso: 'Ctrl+K', teclas: { ctrlKey: true }, apple: false, abre: true },
		{ caso: 'Ctrl+K on Apple', teclas: { ctrlKey: true }, apple: true, abre: true },
		{
			caso: 'Ctrl+K with caps lock',
			teclas: { key: 'K', ctrlKey: true },
			apple: false,
			abre: true
		},
		{
			caso: 'Ctrl+K on a non-Latin layout',
			teclas: { key: 'л', ctrlKey: true },
			apple: false,
			abre: true
		},
		{ caso: 'Cmd+K on Apple', teclas: { metaKey: true }, apple: true, abre: true },
		{ caso: 'Super+K elsewhere', teclas: { metaKey: true }, apple: false, abre: false },
		{ caso: 'plain K', teclas: {}, apple: false, abre: false },
		{ caso: 'Ctrl+Shift+K', teclas: { ctrlKey: true, shiftKey: true }, apple: false, abre: false },
		{ caso: 'Ctrl+Alt+K', teclas: { ctrlKey: true, altKey: true }, apple: false, abre: false },
		{
			caso: 'held Ctrl+K repeating',
			teclas: { ctrlKey: true, repeat: true },
			apple: false,
			abre: false
		},
		{ caso: 'Ctrl+J', teclas: { key: 'j', code: 'KeyJ', ctrlKey: true }, apple: false, abre: false }
	])('$caso opens the palette: $abre', ({ teclas, apple, abre }) => {
		expect(esAtajoPaleta(evento(teclas), apple)).toBe(abre);
	});
});
