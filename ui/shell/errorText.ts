/**
 * The text that ends an error alert: "name: message" for an error object (the page's own errors
 * are plain Errors), the host's own text for a refusal from the host.
 */
export function errorText(error: unknown): string {
  if (error instanceof Error) return `${error.name}: ${error.message}`;
  if (typeof error === 'string') return error;
  // Errors from another realm (a worker, a frame) fail instanceof but keep name and message.
  if (error && typeof error === 'object') {
    const { name, message } = error as { name?: unknown; message?: unknown };
    if (typeof name === 'string' && typeof message === 'string') return `${name}: ${message}`;
  }
  return String(error);
}
