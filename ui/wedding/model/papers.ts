// The papers a card can be printed on: A5, then the sheet papers of the ID-photo workspace.
import { sheetPapers, type PaperFormat } from '../../frames/sheetPapers';

export type { PaperFormat };

export const weddingPapers: readonly PaperFormat[] = Object.freeze([
  Object.freeze({ label: 'A5', w: 148, h: 210 }),
  ...sheetPapers,
]);

/** The paper whose label is exactly this one (no case folding: "a5" is no paper). */
export function findWeddingPaper(label: unknown): PaperFormat | undefined {
  return weddingPapers.find((paper) => paper.label === label);
}
