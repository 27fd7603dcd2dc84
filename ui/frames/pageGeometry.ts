// A decoration page in page units: always 1000 wide, its height following the paper.
import type { FramedProject } from './types';

export interface PageGeometry {
  w: number;
  h: number;
  /** Paper width and height in millimetres after orientation. */
  mmW: number;
  mmH: number;
}

export const pageWidthUnits = 1000;

export function pageGeometry(project: Pick<FramedProject, 'page' | 'orientation'>): PageGeometry {
  const portrait = project.orientation === 'portrait';
  const mmW = portrait ? project.page.width : project.page.height;
  const mmH = portrait ? project.page.height : project.page.width;
  return { w: pageWidthUnits, h: (pageWidthUnits * mmH) / mmW, mmW, mmH };
}
