// The workspace state that the operations read and set, besides the document's history.
import type { ExportFormat } from '../shell/exportCanvas';
import type { WeddingDocument } from './model/document';
import type { WeddingItem } from './model/items';
import { statusTexts } from './texts';

export type WeddingTab = 'textes' | 'bordures' | 'fond' | 'ornements';

export interface WeddingState {
  doc: WeddingDocument;
  selectedItemId: string | null;
  libraryTab: WeddingTab;
  borderCategory: string;
  borderSearch: string;
  exportFormat: ExportFormat;
  /** An export is running. */
  busy: boolean;
  statusMessage: string;
  eraserOn: boolean;
  /** Eraser disc radius, a fraction of min(w, h) of the item rubbed. */
  brushSize: number;
}

/**
 * What an operation changes. `doc` is committed as one undo step; every other field that is
 * present replaces the state's value, every absent one is kept.
 */
export type Edit = Partial<Omit<WeddingState, 'doc' | 'busy'>> & { doc?: WeddingDocument };

export type Flags = Omit<WeddingState, 'doc' | 'selectedItemId'>;

export const startFlags: Flags = {
  libraryTab: 'textes',
  borderCategory: 'Tous',
  borderSearch: '',
  exportFormat: 'pdf',
  busy: false,
  statusMessage: statusTexts.start,
  eraserOn: false,
  brushSize: 0.06,
};

export function selectedItem(state: Pick<WeddingState, 'doc' | 'selectedItemId'>): WeddingItem | undefined {
  const id = state.selectedItemId;
  return id === null ? undefined : state.doc.items.find((item) => item.id === id);
}
