// The workspace state that the operations read and set, besides the document's history.
import { firstScreen, type DecorationItem, type DecorationProject } from './model';

export interface DecorationState {
  doc: DecorationProject;
  selectedItemId: string | null;
  /** A stale id selects nothing. */
  selectedLayerId: string | null;
  eraserOn: boolean;
  /** Eraser disc radius, a fraction of min(w, h) of the item rubbed. */
  brushSize: number;
  /** Preview zoom, −2..4. */
  zoomStep: number;
  statusMessage: string;
  /** An export or a cut is running. */
  busy: boolean;
}

/**
 * What an operation changes. `doc` is committed as one undo step; every other field that is
 * present replaces the state's value, every absent one is kept.
 */
export interface Edit {
  doc?: DecorationProject;
  selectedItemId?: string | null;
  selectedLayerId?: string | null;
  eraserOn?: boolean;
  brushSize?: number;
  zoomStep?: number;
  statusMessage?: string;
}

export const startState = {
  selectedItemId: null,
  selectedLayerId: firstScreen.selectedLayerId,
  eraserOn: false,
  brushSize: 0.06,
  zoomStep: 0,
  statusMessage: firstScreen.status,
  busy: false,
} as const;

export function selectedItem(state: Pick<DecorationState, 'doc' | 'selectedItemId'>): DecorationItem | undefined {
  const id = state.selectedItemId;
  return id === null ? undefined : state.doc.items.find((item) => item.id === id);
}

export function selectedLayer(state: Pick<DecorationState, 'doc' | 'selectedLayerId'>) {
  const id = state.selectedLayerId;
  return id === null ? undefined : state.doc.frameLayers.find((layer) => layer.id === id);
}

/** The preview scale of a zoom step and its label ("53 %" at start). */
export function zoomScale(step: number): number {
  return 0.53 + 0.09 * step;
}

export function zoomLabel(step: number): string {
  return `${Math.round(zoomScale(step) * 100)} %`;
}
