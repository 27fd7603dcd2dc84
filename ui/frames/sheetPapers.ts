// Print papers shared by the ID-photo sheet and the wedding card (which puts A5 before them).

/** A paper in millimetres, portrait sense; the label is both its key and its text. */
export interface PaperFormat {
  label: string;
  w: number;
  h: number;
}

export const sheetPapers: readonly PaperFormat[] = [
  { label: 'A4', w: 210, h: 297 },
  { label: 'Photo 9 × 13 cm', w: 90, h: 130 },
  { label: 'Photo 10 × 15 cm', w: 100, h: 150 },
  { label: 'Photo 13 × 18 cm', w: 130, h: 180 },
  { label: 'Photo 15 × 21 cm', w: 150, h: 210 },
  { label: 'Photo 20 × 25 cm', w: 200, h: 250 },
  { label: 'Photo 20 × 30 cm', w: 200, h: 300 },
];
