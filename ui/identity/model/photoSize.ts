// Preset photo sizes and the centimetre fields the user types into.

export interface IdPhotoSize {
  label: string;
  w: number;
  h: number;
}

export const customSizeLabel = 'Personnalisé';

export const idPhotoSizes: readonly IdPhotoSize[] = [
  { label: '3 × 4 cm', w: 30, h: 40 },
  { label: '4 × 4 cm', w: 40, h: 40 },
  { label: '5 × 5 cm', w: 50, h: 50 },
  { label: '6 × 6 cm', w: 60, h: 60 },
  { label: '3,5 × 4,5 cm', w: 35, h: 45 },
  { label: '4 × 6 cm', w: 40, h: 60 },
  { label: customSizeLabel, w: 0, h: 0 },
];

/** The text put back into a field left with no usable size. */
export const fallbackCentimetres = '4';

// A plain decimal with an optional sign, fraction and exponent; nothing else (no hex, no "Infinity").
const decimal = /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i;

/**
 * Centimetres as typed: the first "," counts as a point, blanks around are ignored, a blank text
 * is 0, anything else that is no number is NaN.
 */
export function readCentimetres(text: string): number {
  const t = text.replace(',', '.').trim();
  if (t === '') return 0;
  return decimal.test(t) ? Number(t) : NaN;
}

/** Millimetres for a typed centimetre text. */
export const typedMillimetres = (text: string): number => readCentimetres(text) * 10;

/** Whether a field may keep its text when it loses the focus. */
export const isUsableSize = (text: string): boolean => {
  const mm = typedMillimetres(text);
  return Number.isFinite(mm) && mm > 0;
};

/** The field texts for a preset ("3.5" and "4.5" for "3,5 × 4,5 cm"); none for the custom entry. */
export function presetTexts(label: string): { widthText: string; heightText: string } | undefined {
  const size = idPhotoSizes.find((s) => s.label === label);
  if (!size || size.label === customSizeLabel) return undefined;
  return { widthText: String(size.w / 10), heightText: String(size.h / 10) };
}
