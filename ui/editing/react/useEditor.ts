// The selection and the drag of a canvas workspace, beside its document store (the history):
// the refs change at once, the state follows for drawing.
import { useCallback, useRef, useState, type RefObject } from 'react';
import type { ItemOf, ItemsDocument } from '../gesture';
import type { ItemDrag } from '../items';
import type { DocumentStore } from '../pointer/itemPointer';

export interface Editor<Doc extends ItemsDocument> {
  store: DocumentStore<Doc>;
  /** The selection as last drawn. */
  selectedId: string | null;
  /** The selection as it is now, between a press and the redraw included. */
  selectedRef: RefObject<string | null>;
  select(id: string | null): void;
  /** The drag under way; neither in the document nor drawn. */
  dragRef: RefObject<ItemDrag<ItemOf<Doc>> | null>;
}

export function useEditor<Doc extends ItemsDocument>(store: DocumentStore<Doc>): Editor<Doc> {
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const selectedRef = useRef<string | null>(null);
  const dragRef = useRef<ItemDrag<ItemOf<Doc>> | null>(null);
  const select = useCallback((id: string | null) => {
    selectedRef.current = id;
    setSelectedId(id);
  }, []);
  return { store, selectedId, selectedRef, select, dragRef };
}
