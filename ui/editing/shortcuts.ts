// The page's shortcut keys, shared by the decoration page and the wedding card. What each action
// resets (the eraser, the selection) is the workspace's: it passes its own handlers.

export type ShortcutAction = 'undo' | 'redo' | 'remove' | 'escape';

/** The part of a key event that decides the action. */
export interface ShortcutKey {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
}

/** The key's action, or none; Delete and Backspace act only with a selected item. */
export function shortcutAction(event: ShortcutKey, hasSelection: boolean): ShortcutAction | null {
  const key = event.key.toLowerCase();
  if (event.ctrlKey || event.metaKey) {
    if (key === 'z') return event.shiftKey ? 'redo' : 'undo';
    if (key === 'y') return 'redo';
  }
  if ((event.key === 'Delete' || event.key === 'Backspace') && hasSelection) return 'remove';
  if (event.key === 'Escape') return 'escape';
  return null;
}

/** Escape keeps the key's own default; the other actions replace the browser's handling. */
export function preventsDefault(action: ShortcutAction): boolean {
  return action !== 'escape';
}

/** A field that keeps its own handling of keys: any input (sliders, colours), a text area, a list. */
export function isFieldTarget(target: EventTarget | null): boolean {
  const element = target as { tagName?: unknown; isContentEditable?: unknown } | null;
  if (!element || typeof element.tagName !== 'string') return false;
  const tag = element.tagName.toUpperCase();
  return tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || element.isContentEditable === true;
}

export interface ShortcutHandlers {
  hasSelection(): boolean;
  undo(): void;
  redo(): void;
  removeSelected(): void;
  /** Clears the selection and turns the eraser off. */
  escape(): void;
}

/** The window's key handler; answers the action taken, if any. */
export function handleShortcutKey(
  event: ShortcutKey & { target: EventTarget | null; preventDefault(): void },
  handlers: ShortcutHandlers,
): ShortcutAction | null {
  if (isFieldTarget(event.target)) return null;
  const action = shortcutAction(event, handlers.hasSelection());
  if (!action) return null;
  if (preventsDefault(action)) event.preventDefault();
  if (action === 'undo') handlers.undo();
  else if (action === 'redo') handlers.redo();
  else if (action === 'remove') handlers.removeSelected();
  else handlers.escape();
  return action;
}

/** Listens on the window while armed; the returned function disarms (the workspace is hidden). */
export function armShortcuts(target: Pick<Window, 'addEventListener' | 'removeEventListener'>, handlers: ShortcutHandlers): () => void {
  const listener = (event: KeyboardEvent) => void handleShortcutKey(event, handlers);
  target.addEventListener('keydown', listener);
  return () => target.removeEventListener('keydown', listener);
}
