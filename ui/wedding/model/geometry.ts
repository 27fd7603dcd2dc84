// A card in page units: always 1000 wide, its height following the paper after orientation.
import { findWeddingPaper, weddingPapers } from './papers';

export interface PageGeometry {
  w: number;
  h: number;
  /** Paper width and height in millimetres after orientation. */
  mmW: number;
  mmH: number;
}

export const pageWidthUnits = 1000;

/** An unknown paper is laid out as A5; any orientation but "portrait" is landscape. */
export function pageGeometry(doc: { paper: unknown; orientation: unknown }): PageGeometry {
  const paper = findWeddingPaper(doc.paper) ?? weddingPapers[0];
  const portrait = doc.orientation === 'portrait';
  const mmW = portrait ? paper.w : paper.h;
  const mmH = portrait ? paper.h : paper.w;
  return { w: pageWidthUnits, h: (pageWidthUnits * mmH) / mmW, mmW, mmH };
}
