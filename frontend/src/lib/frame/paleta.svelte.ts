/** Open state and query of the command palette, shared by the header buttons and the shortcut. */
export class EstadoPaleta {
	abierta = $state(false);
	consulta = $state('');

	abrir(): void {
		this.abierta = true;
	}

	/** However it closes, the next opening starts from an empty field. */
	cerrar(): void {
		this.abierta = false;
		this.consulta = '';
	}
}
