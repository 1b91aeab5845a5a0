// Keystroke in an item's price to the painted preview on the proforma screen,
// against the bare-input baseline (see tecla.mjs). The proforma holds ten
// items, a signature and a logo of about 300 KB (a photo-like image that does
// not compress), as a full one would; each keystroke in the first item's price
// ("1", then Backspace) changes the preview's total.
//
//   npm run build && node bench/tecla-proforma.mjs [keystrokes]

import { deflateSync } from 'node:zlib';
import { abrirBanco } from './tecla.mjs';

/** A lado × lado RGB PNG of noise: about 3 × lado² bytes, as a photo logo weighs. */
function pngRuido(lado) {
	const fila = 1 + lado * 3;
	const crudo = Buffer.alloc(fila * lado);
	let semilla = 12345;
	for (let i = 0; i < crudo.length; i++) {
		semilla = (semilla * 1103515245 + 12345) >>> 0;
		crudo[i] = i % fila === 0 ? 0 : semilla >>> 24;
	}
	const crc = (datos) => {
		let c = ~0;
		for (const b of datos) {
			c ^= b;
			for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
		}
		return ~c >>> 0;
	};
	const trozo = (tipo, datos) => {
		const largo = Buffer.alloc(4);
		largo.writeUInt32BE(datos.length);
		const cuerpo = Buffer.concat([Buffer.from(tipo, 'latin1'), datos]);
		const suma = Buffer.alloc(4);
		suma.writeUInt32BE(crc(cuerpo));
		return Buffer.concat([largo, cuerpo, suma]);
	};
	const cabecera = Buffer.alloc(13);
	cabecera.writeUInt32BE(lado, 0);
	cabecera.writeUInt32BE(lado, 4);
	cabecera.set([8, 2, 0, 0, 0], 8);
	return Buffer.concat([
		Buffer.from('89504e470d0a1a0a', 'hex'),
		trozo('IHDR', cabecera),
		trozo('IDAT', deflateSync(crudo)),
		trozo('IEND', Buffer.alloc(0))
	]);
}

const banco = await abrirBanco({ teclas: Number(process.argv[2] ?? 200) });
try {
	const page = await banco.pagina('/proforma');
	const selector = page.waitForEvent('filechooser');
	await page.getByRole('button', { name: 'Subir logo' }).click();
	await (
		await selector
	).setFiles({ name: 'logo.png', mimeType: 'image/png', buffer: pngRuido(320) });
	await page.getByLabel('Nombre o razón social').fill('Ferretería Díaz');
	for (let i = 1; i <= 10; i++) {
		if (i > 1) await page.getByRole('button', { name: 'Agregar' }).click();
		await page
			.getByLabel(`Descripción del ítem ${i}`, { exact: true })
			.fill(`Artículo número ${i}`);
		await page.getByLabel(`Cantidad del ítem ${i}`, { exact: true }).fill(String(i));
		await page.getByLabel(`Precio del ítem ${i}`, { exact: true }).fill(`${i},25`);
	}
	await page.getByRole('img', { name: 'Logo del negocio' }).waitFor();
	const pad = await page.getByRole('img', { name: /^Firma autorizada/ }).boundingBox();
	await page.mouse.move(pad.x + 30, pad.y + 60);
	await page.mouse.down();
	await page.mouse.move(pad.x + 200, pad.y + 30, { steps: 8 });
	await page.mouse.up();
	const precio = page.getByLabel('Precio del ítem 1', { exact: true });
	await precio.fill('10');
	const total = await banco.medir(page, precio, '[data-total]', ['1', 'Backspace']);
	await banco.informe([['proforma preview total (/proforma)', total]]);
} finally {
	await banco.cerrar();
}
