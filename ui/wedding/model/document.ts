// The whole state of one invitation card, and the card a new workspace starts with.
import { pageGeometry } from './geometry';
import type { WeddingItem } from './items';
import { templateLines } from './templates';

export type Orientation = 'portrait' | 'paysage';
export type Texture = 'aucune' | 'lin' | 'confettis';

/**
 * Keys in the order a new document holds them, which is the order its file is written in. Values
 * read from a file are taken as they stand, so the text fields may hold other values.
 */
export interface WeddingDocument {
  version: 1;
  /** The label of one of `weddingPapers`. */
  paper: string;
  /** "portrait" or "paysage"; any other value is laid out as landscape. */
  orientation: Orientation | string;
  background: string;
  /** The background photo as a data URL. */
  backgroundImage: string | null;
  backgroundOpacity: number;
  /** Per cent, 100 unchanged. */
  backgroundBrightness: number;
  /** An unknown texture draws none. */
  texture: Texture | string;
  /** A border id, "custom" (the image in `customBorder`) or "none". */
  border: string;
  customBorder: string | null;
  borderScale: number;
  borderOpacity: number;
  borderThickness: number;
  solidColor: string;
  solidBorderMm: number;
  /** Drawn in list order, later items in front. */
  items: WeddingItem[];
}

/** The values a document starts with, and those its drawing falls back on when one is unreadable. */
export const documentDefaults = {
  background: '#fffaf4',
  backgroundOpacity: 0.35,
  backgroundBrightness: 100,
  borderScale: 1,
  borderOpacity: 1,
  borderThickness: 1,
  solidColor: '#a35e81',
  solidBorderMm: 3,
} as const;

export function newInvitation(): WeddingDocument {
  const doc: WeddingDocument = {
    version: 1,
    paper: 'A5',
    orientation: 'portrait',
    background: documentDefaults.background,
    backgroundImage: null,
    backgroundOpacity: documentDefaults.backgroundOpacity,
    backgroundBrightness: documentDefaults.backgroundBrightness,
    texture: 'aucune',
    border: 'ravinala',
    customBorder: null,
    borderScale: documentDefaults.borderScale,
    borderOpacity: documentDefaults.borderOpacity,
    borderThickness: documentDefaults.borderThickness,
    solidColor: documentDefaults.solidColor,
    solidBorderMm: documentDefaults.solidBorderMm,
    items: [],
  };
  doc.items = templateLines('fr', pageGeometry(doc).h);
  return doc;
}

