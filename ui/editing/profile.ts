// A workspace's editing constants. The decoration page and the wedding card edit their items the
// same way; only these numbers and switches differ. Distances are page units; a distance grabs
// when it is strictly below its limit.
import type { PageItem } from './items';

export interface EditingProfile {
  /** Centre of the rotation handle above the middle of the top edge, in the item's up direction. */
  rotateHandleOffset: number;
  rotateHandleRadius: number;
  rotateHandleHitRadius: number;
  cornerHandleRadius: number;
  cornerHitRadius: number;
  minItemSize: { w: number; h: number };
  /** An image pixel whose alpha (0..255) is above this is hit. */
  alphaHitThreshold: number;
  /** Items hit only where their pixels are; every other item is hit anywhere in its box. */
  pixelHit: (item: PageItem) => boolean;
  /** Whether `flipped` items mirror the point for the hit test and the eraser. */
  mirroring: boolean;
  /** A drag changes the document once |dx| + |dy| from the press exceeds this. */
  dragThreshold: number;
  /** Range of an eraser disc centre during a stroke, as fractions of the box. */
  erasureClamp: { min: number; max: number };
  /** Disc spacing along a stroke: brush × min(w, h) × this, at least 1. */
  eraserStepFactor: number;
  /** Most discs one pointer move adds. */
  eraserMaxSteps: number;
  selectionColor: string;
  selectionLineWidth: number;
  /** Drawn and blank lengths of the selection outline. */
  selectionDash: [number, number];
  duplicateOffset: { x: number; y: number };
  historyLimit: number;
  /** A photo dragged on the canvas gives up its automatic fit. */
  manualFitOnDrag: boolean;
  doubleClickEditsText: boolean;
  acceptsFileDrop: boolean;
  /** The canvas carries the "erasing" class while the eraser is on. */
  erasingClass: boolean;
  undoTurnsEraserOff: boolean;
}

const shared = {
  cornerHandleRadius: 10,
  alphaHitThreshold: 25,
  dragThreshold: 2,
  erasureClamp: { min: -0.1, max: 1.1 },
  eraserStepFactor: 0.45,
  eraserMaxSteps: 80,
  selectionLineWidth: 3,
  historyLimit: 60,
};

export const decorationProfile: EditingProfile = {
  ...shared,
  rotateHandleOffset: 48,
  rotateHandleRadius: 12,
  rotateHandleHitRadius: 25,
  cornerHitRadius: 25,
  minItemSize: { w: 35, h: 35 },
  // Frame pieces are mostly transparent; a press there belongs to the photo beneath.
  pixelHit: (item) => item.kind === 'image' && item.role === 'frame-part' && !!item.src,
  mirroring: true,
  selectionColor: '#7853b4',
  selectionDash: [10, 7],
  duplicateOffset: { x: 35, y: 35 },
  manualFitOnDrag: true,
  doubleClickEditsText: true,
  acceptsFileDrop: true,
  erasingClass: true,
  undoTurnsEraserOff: true,
};

export const weddingProfile: EditingProfile = {
  ...shared,
  rotateHandleOffset: 42,
  rotateHandleRadius: 11,
  rotateHandleHitRadius: 23,
  cornerHitRadius: 24,
  minItemSize: { w: 40, h: 30 },
  // Ornaments and border pieces alike: their transparent parts let the press through.
  pixelHit: (item) => item.kind === 'image',
  mirroring: false,
  selectionColor: '#8154a5',
  selectionDash: [10, 6],
  duplicateOffset: { x: 30, y: 30 },
  manualFitOnDrag: false,
  doubleClickEditsText: false,
  acceptsFileDrop: false,
  erasingClass: false,
  undoTurnsEraserOff: false,
};
