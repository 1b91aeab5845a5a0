import type { HandleClientError } from '@sveltejs/kit';

// The error screens say what happened; the program keeps no log, so nothing goes to the console.
export const handleError: HandleClientError = ({ message }) => ({ message });
