// Page items shared by the decoration page and the wedding card, in page units (1000 wide).
// Each workspace adds its own fields (the decoration's photo fields, the wedding's text styling).

/** A disc cut out of an image: centre as fractions of the item's box, radius of min(w, h). */
export interface Erasure {
  x: number;
  y: number;
  r: number;
}

interface ItemBox {
  id: string;
  x: number;
  y: number;
  w: number;
  h: number;
  /** Degrees clockwise about the box centre. */
  rotation: number;
  opacity: number;
}

export interface ImageItem extends ItemBox {
  kind: 'image';
  /** A data URL or an "/assets/..." path. */
  src: string;
  erasures?: Erasure[];
  role?: string;
  part?: string;
}

export interface TextItem extends ItemBox {
  kind: 'text';
  text: string;
  font?: string;
  color?: string;
}

export type PageItem = ImageItem | TextItem;

/** A pointer gesture on one item; `item` is the item as it was when the gesture started. */
export interface ItemDrag<Item = PageItem> {
  id: string;
  kind: 'move' | 'rotate' | 'resize' | 'erase';
  start: { x: number; y: number };
  item: Item;
  /** 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; 0 unless resizing. */
  corner: 0 | 1 | 2 | 3;
  changed: boolean;
}
