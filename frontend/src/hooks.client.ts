import type { ClientInit, HandleClientError } from '@sveltejs/kit';
import { registrarTrabajador } from '$lib/frame/trabajador';

export const init: ClientInit = () => {
	registrarTrabajador();
};

// The error screens say what happened; the program keeps no log, so nothing goes to the console.
export const handleError: HandleClientError = ({ message }) => ({ message });
