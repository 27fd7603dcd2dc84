// Records shared by the frame catalogue, the frame drawing and the cutting.

export interface FrameCatalogEntry {
  id: string;
  title: string;
  type: string;
  src: string;
}

/** One frame of a decoration's stack; the first layer of the stack is the outermost. */
export interface FrameLayer {
  id: string;
  asset: string;
  source?: string;
  thickness: number;
  color: string;
  strokeMm: number;
}

/** The paper as a decoration document stores it: millimetres in portrait sense. */
export interface ProjectPage {
  width: number;
  height: number;
  label?: string;
}

/** The part of a page item that the frame side reads (preloading its image). */
export interface PageItemLike {
  kind: string;
  src?: string;
}

/**
 * What the frame side reads of a decoration document. Older documents carry a single `frame`
 * with its `frameThickness`, `frameColor`, `frameStrokeMm` and `customFrame` instead of a stack.
 */
export interface FramedProject {
  page: ProjectPage;
  orientation: string;
  items: PageItemLike[];
  frameLayers?: FrameLayer[];
  frame?: string | null;
  frameThickness?: number | null;
  frameColor?: string | null;
  frameStrokeMm?: number | null;
  customFrame?: string | null;
}

/** An image item cut from a frame layer. */
export interface FramePiece {
  id: string;
  kind: 'image';
  role: 'frame-part';
  part: string;
  src: string;
  x: number;
  y: number;
  w: number;
  h: number;
  rotation: 0;
  opacity: 1;
}
