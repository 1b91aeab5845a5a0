import { describe, expect, test } from 'vitest';
import { enlaceWeb } from './enlace';

describe('a project link in the preview', () => {
	test.each([
		['https://github.com/ana/caja', 'https://github.com/ana/caja'],
		['  HTTP://Ejemplo.ec/a_b?x=1&y=%20#f  ', 'http://ejemplo.ec/a_b?x=1&y=%20#f'],
		['github.com/ana/caja', 'https://github.com/ana/caja'],
		['ventola.ec', 'https://ventola.ec/'],
		['localhost:8080/x', null],
		['ana.dev:3000/demo', 'https://ana.dev:3000/demo']
	])('%j opens %j', (texto, esperado) => {
		expect(enlaceWeb(texto)).toBe(esperado);
	});

	test.each([
		'',
		'   ',
		'javascript:alert(1)',
		'JaVaScRiPt:alert(document.cookie)',
		' javascript:alert(1)',
		'data:text/html,<script>alert(1)</script>',
		'vbscript:msgbox',
		'file:///etc/passwd',
		'mi proyecto de tesis',
		'Caja registradora',
		'https://',
		'//evil.example/x',
		'\\\\server\\share'
	])('%j opens nothing', (texto) => {
		expect(enlaceWeb(texto)).toBeNull();
	});
});
