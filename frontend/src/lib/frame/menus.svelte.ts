/** Which header menu is open: at most one group drop-down, and the mobile menu. */
export class MenusCabecera {
	grupoAbierto = $state<string | null>(null);
	movilAbierto = $state(false);

	alternarGrupo(titulo: string): void {
		this.grupoAbierto = this.grupoAbierto === titulo ? null : titulo;
	}

	alternarMovil(): void {
		this.movilAbierto = !this.movilAbierto;
	}

	cerrarTodo(): void {
		this.grupoAbierto = null;
		this.movilAbierto = false;
	}
}
