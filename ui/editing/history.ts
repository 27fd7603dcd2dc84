// One workspace's document and its undo history. Every entry is a full copy of a document; the
// limit bounds how many are kept (the two stacks together never hold more).
import { deepCopy } from './deepCopy';

export const historyLimit = 60;

export class History<Doc> {
  private undoStack: Doc[] = [];
  private redoStack: Doc[] = [];
  private listeners = new Set<() => void>();
  private doc: Doc;
  private changes = 0;

  constructor(
    first: Doc,
    private readonly limit = historyLimit,
    private readonly copy: (doc: Doc) => Doc = deepCopy,
  ) {
    this.doc = first;
  }

  /** The current document; never changed in place once current. */
  get current(): Doc {
    return this.doc;
  }

  /** Grows at every change of the document or of either stack (for redraws and button states). */
  get version(): number {
    return this.changes;
  }

  get canUndo(): boolean {
    return this.undoStack.length > 0;
  }

  get canRedo(): boolean {
    return this.redoStack.length > 0;
  }

  get undoDepth(): number {
    return this.undoStack.length;
  }

  get redoDepth(): number {
    return this.redoStack.length;
  }

  /** One undo step: a copy of the current document goes on the undo stack, `next` becomes current. */
  commit(next: Doc): void {
    this.pushUndo(this.copy(this.doc));
    this.doc = next;
    this.changed();
  }

  /** Replaces the current document without an undo step (a pointer drag while it runs). */
  replace(next: Doc): void {
    this.doc = next;
    this.changed();
  }

  /** Records `earlier` as the step before the current document (the end of a pointer drag). */
  record(earlier: Doc): void {
    this.pushUndo(this.copy(earlier));
    this.changed();
  }

  /** False when there was nothing to undo. */
  undo(): boolean {
    const previous = this.undoStack.pop();
    if (previous === undefined) return false;
    this.redoStack.push(this.copy(this.doc));
    this.doc = previous;
    this.changed();
    return true;
  }

  /** False when there was nothing to redo. */
  redo(): boolean {
    const next = this.redoStack.pop();
    if (next === undefined) return false;
    this.undoStack.push(this.copy(this.doc));
    this.doc = next;
    this.changed();
    return true;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private pushUndo(doc: Doc): void {
    this.undoStack.push(doc);
    if (this.undoStack.length > this.limit) this.undoStack.splice(0, this.undoStack.length - this.limit);
    this.redoStack = [];
  }

  private changed(): void {
    this.changes += 1;
    for (const listener of [...this.listeners]) listener();
  }
}
