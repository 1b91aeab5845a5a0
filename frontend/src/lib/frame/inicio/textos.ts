// Home screen texts that read differently inside the desktop host, where there is
// no assistant and no installer to offer.

/** A text with its web deployment and desktop host wordings (the same when they agree). */
export interface TextoSegunEntorno {
	web: string;
	escritorio: string;
}

const igual = (texto: string): TextoSegunEntorno => ({ web: texto, escritorio: texto });

export interface Paso {
	titulo: TextoSegunEntorno;
	texto: TextoSegunEntorno;
}

export const pasos: readonly Paso[] = [
	{
		titulo: igual('Elige tu herramienta'),
		texto: igual('Documentos, contratos, cálculos, CV, caja, lo que necesites.')
	},
	{
		titulo: { web: 'Llénala o pídele a la IA', escritorio: 'Llena los datos' },
		texto: {
			web: 'Escribe los datos, o cuéntale tu caso al asistente y él los completa.',
			escritorio: 'Escribe la información en el formulario y ve el resultado al instante.'
		}
	},
	{
		titulo: igual('Descarga el PDF'),
		texto: igual('Listo para imprimir o enviar. Sin registro y sin nube.')
	}
];

export interface Pregunta {
	pregunta: string;
	respuesta: TextoSegunEntorno;
}

export const preguntas: readonly Pregunta[] = [
	{
		pregunta: '¿Es gratis?',
		respuesta: igual('Sí. Usas las herramientas y descargas los PDF sin pagar ni registrarte.')
	},
	{
		pregunta: '¿Los documentos son válidos?',
		respuesta: igual(
			'Son referenciales y no tributarios. La liquidación oficial es el Acta de Finiquito del SUT y los comprobantes válidos los autoriza el SRI; Ventola te ayuda a calcular y armar tus documentos.'
		)
	},
	{
		pregunta: '¿Mis datos están seguros?',
		respuesta: {
			web: 'Todo se guarda en tu propio dispositivo. No se sube nada a la nube, salvo lo que escribas en el asistente, que se procesa para responderte.',
			escritorio: 'Todo se guarda en tu propio equipo. Nada se sube a la nube.'
		}
	},
	{
		pregunta: '¿Funciona sin internet?',
		respuesta: {
			web: 'Sí. Es una app instalable que funciona offline. Solo el asistente necesita conexión.',
			escritorio: 'Sí. Es un programa que funciona totalmente offline.'
		}
	},
	{
		pregunta: '¿Para qué país sirve?',
		respuesta: igual('Para Ecuador: usa el SBU, IESS, IVA y el Código del Trabajo vigentes.')
	}
];

/**
 * The questions as Schema.org FAQPage structured data, with the answers the screen
 * shows. Ready to sit inside a <script> element: "<" is escaped.
 */
export function datosPreguntas(enEscritorio: boolean): string {
	const datos = {
		'@context': 'https://schema.org',
		'@type': 'FAQPage',
		mainEntity: preguntas.map((p) => ({
			'@type': 'Question',
			name: p.pregunta,
			acceptedAnswer: {
				'@type': 'Answer',
				text: enEscritorio ? p.respuesta.escritorio : p.respuesta.web
			}
		}))
	};
	return JSON.stringify(datos).replaceAll('<', '\\u003c');
}
