import { defineConfig } from '@playwright/test';

// Several checkouts may test on one machine at once: the port can be moved.
const puerto = Number(process.env.PUERTO_E2E ?? 4173);

export default defineConfig({
	testDir: 'tests/e2e',
	fullyParallel: false,
	workers: 1,
	retries: 0,
	reporter: 'list',
	use: {
		baseURL: `http://127.0.0.1:${puerto}`,
		locale: 'es-EC',
		// The web deployment's offline worker would answer requests the tests stub; the
		// tests of the worker itself allow it.
		serviceWorkers: 'block',
		launchOptions: {
			// Debian's chromium; the machine never downloads a browser of its own.
			executablePath: '/usr/bin/chromium',
			args: [
				'--no-sandbox',
				'--disable-gpu',
				'--disable-quic',
				'--no-first-run',
				'--disable-background-networking',
				'--disable-component-update',
				'--disable-sync'
			]
		}
	},
	webServer: {
		command: `node tests/e2e/servidor.js ${puerto}`,
		url: `http://127.0.0.1:${puerto}/`,
		reuseExistingServer: !process.env.CI
	}
});
