/**
 * The question asked before a save pushes records out of a full list. One
 * dialog for the whole app (`DialogoTope`, in the frame) answers it.
 *
 *   confirmarTope({ descartados, total }): Promise<boolean>   true: save and drop them
 */

export interface PreguntaTope {
	/** A short description of each record the save would remove, oldest first. */
	descartados: string[];
	/** How many records the list holds now. */
	total: number;
	/** Another way to keep a copy, offered beside the backup; true once it was given. */
	copia?: { etiqueta: string; hecha: string; guardar: () => boolean };
}

interface Pendiente extends PreguntaTope {
	responder: (guardar: boolean) => void;
}

class ConfirmacionTope {
	pendiente = $state.raw<Pendiente | null>(null);

	preguntar(pregunta: PreguntaTope): Promise<boolean> {
		// A question still open is answered "no": only one dialog is ever shown.
		this.pendiente?.responder(false);
		return new Promise((resolver) => {
			const pendiente: Pendiente = {
				...pregunta,
				responder: (guardar) => {
					if (this.pendiente === pendiente) this.pendiente = null;
					resolver(guardar);
				}
			};
			this.pendiente = pendiente;
		});
	}
}

export const confirmacionTope = new ConfirmacionTope();

export function confirmarTope(pregunta: PreguntaTope): Promise<boolean> {
	return confirmacionTope.preguntar(pregunta);
}
