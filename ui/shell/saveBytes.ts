import { isDesktopHost, showSaveDialog, writeFileBytes } from './hostBridge';

/** Delay before a browser download's object URL is released. */
export const downloadLinkLifetimeMs = 1000;

/** The part of the name after its last "."; "png" when there is none. */
export function fileExtension(fileName: string): string {
  const dot = fileName.lastIndexOf('.');
  return (dot >= 0 ? fileName.slice(dot + 1) : '') || 'png';
}

/** The one save-dialog filter's name, chosen by the type of the bytes. */
export function saveFilterName(type: string): string {
  if (type === 'application/pdf') return 'Document PDF';
  if (type === 'application/json') return 'Projet Zelmoran';
  return 'Image';
}

/**
 * Puts the bytes on the user's disk: through the host's save dialog and file write, or as a
 * browser download. True when saved or offered, false when the user cancelled the dialog.
 */
export async function saveBytes(bytes: Uint8Array, fileName: string, type: string): Promise<boolean> {
  if (isDesktopHost()) {
    const path = await showSaveDialog({
      defaultPath: fileName,
      filters: [{ name: saveFilterName(type), extensions: [fileExtension(fileName)] }],
    });
    if (path === null) return false;
    await writeFileBytes(path, bytes);
    return true;
  }
  const url = URL.createObjectURL(new Blob([bytes as Uint8Array<ArrayBuffer>], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), downloadLinkLifetimeMs);
  return true;
}
