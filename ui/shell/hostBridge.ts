// The page's side of the host's script interface. Inside the host, an init script defines the
// presence flag and the bridge before any page script runs; a plain browser has neither.

export type HostArgs = Record<string, unknown> | ArrayBuffer | Uint8Array;

export interface HostCallOptions {
  headers?: Record<string, string>;
}

interface HostBridge {
  invoke(cmd: string, args?: HostArgs, options?: HostCallOptions): Promise<unknown>;
}

interface HostGlobal {
  __KADRELLE_HOST__?: unknown;
  __KADRELLE_BRIDGE__?: HostBridge;
}

const hostGlobal = () => globalThis as typeof globalThis & HostGlobal;

/** Resolves with the command's result; rejects with the host's refusal or error as it sent it. */
export function invokeHost<T = unknown>(cmd: string, args?: HostArgs, options?: HostCallOptions): Promise<T> {
  const bridge = hostGlobal().__KADRELLE_BRIDGE__;
  if (!bridge || typeof bridge.invoke !== 'function') {
    return Promise.reject(new Error('Hôte indisponible'));
  }
  return bridge.invoke(cmd, args, options) as Promise<T>;
}

/** Read anew at every call: the flag is the host's, never cached by the page. */
export function isDesktopHost(): boolean {
  return Boolean(hostGlobal().__KADRELLE_HOST__);
}

export interface FileTypeFilter {
  name: string;
  extensions: string[];
}

export interface SaveDialogOptions {
  defaultPath?: string;
  filters?: FileTypeFilter[];
}

/** The chosen path, or null when the user cancelled. */
export async function showSaveDialog(options: SaveDialogOptions): Promise<string | null> {
  const path = await invokeHost<string | null | undefined>('plugin:dialog|save', { options });
  return typeof path === 'string' ? path : null;
}

// The page passes no write options: the header carries the text of an absent value, which is not
// JSON, so the host keeps its defaults (create or truncate, then write).
const NO_WRITE_OPTIONS = String(JSON.stringify(undefined));

/** Writes the bytes as the raw body; resolves once every byte is on disk. */
export async function writeFileBytes(path: string, bytes: Uint8Array): Promise<void> {
  await invokeHost('plugin:fs|write_file', bytes, {
    headers: { path: encodeURIComponent(path), options: NO_WRITE_OPTIONS },
  });
}
