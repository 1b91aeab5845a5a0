// What "Limpiar" leaves on the payroll and the settlement record: the fields
// that belong to the next document stay, everything else (signatures and
// members a hand-off added included) goes back to its default.
import { describe, expect, it } from 'vitest';
import { actaLimpia, formularioActa, type FormularioActa } from './acta.svelte';
import { formularioRol, rolLimpio, type FormularioRol } from './rol.svelte';

const firma = 'data:image/png;base64,iVBORw0KGgo=';

const actaLlena: FormularioActa = {
	empleador: 'Ferretería Andina',
	rucEmpleador: '1790012345001',
	trabajador: 'Rosa Quishpe',
	cedula: '1712345678',
	cargo: 'Cajera',
	ciudad: 'Cuenca',
	fecha: '2026-07-08',
	sueldo: 600,
	fechaIngreso: '2022-03-15',
	fechaSalida: '2025-06-30',
	motivo: 'desahucio',
	region: 'costa_galapagos',
	periodoPrueba: true,
	decimosMensualizados: true,
	fondosMensualizados: true,
	diasVacacionesGozados: 10,
	firmaEmpleador: firma,
	firmaTrabajador: firma,
	proteccion: 'discapacidad'
};

const rolLleno: FormularioRol = {
	empresa: 'Comercial Andrade',
	empleado: 'Luis Toapanta',
	cargo: 'Bodeguero',
	periodo: 'Marzo 2026',
	sueldo: 482,
	horasExtra: 50,
	otrosIngresos: 20,
	anticipos: 100,
	otrosDescuentos: 5,
	fondosReserva: true,
	nota: 'de un asistente'
};

describe('"Limpiar"', () => {
	it.each([
		{
			pantalla: 'settlement record',
			limpio: () => actaLimpia(actaLlena),
			esperado: {
				...formularioActa(),
				empleador: 'Ferretería Andina',
				rucEmpleador: '1790012345001',
				ciudad: 'Cuenca',
				fecha: '2026-07-08',
				motivo: 'desahucio',
				region: 'costa_galapagos'
			}
		},
		{
			pantalla: 'payroll',
			limpio: () => rolLimpio(rolLleno),
			esperado: { ...formularioRol(), empresa: 'Comercial Andrade', periodo: 'Marzo 2026' }
		}
	])('on the $pantalla keeps only what the next document shares', ({ limpio, esperado }) => {
		expect(limpio()).toEqual(esperado);
	});

	it('leaves the form it was given as it was: "Deshacer" brings that one back', () => {
		const [acta, rol] = [structuredClone(actaLlena), structuredClone(rolLleno)];
		actaLimpia(acta);
		rolLimpio(rol);
		expect([acta, rol]).toEqual([actaLlena, rolLleno]);
	});
});
