// Where the identical photos of a sheet go, in millimetres from the sheet's top-left corner.

/** The rectangle of one photo on the sheet. */
export interface SheetSlot {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface SheetLayout {
  /** How many columns and rows fit, not how many are used. */
  cols: number;
  rows: number;
  capacity: number;
  /** How many photos are placed. */
  count: number;
  /** Row by row from the top, left to right. */
  slots: SheetSlot[];
}

export type SheetAlignment = 'grille' | 'horizontal' | 'vertical';

export const sheetMargin = 10;
export const slotGap = 3;
export const slotClearance = 1;
export const maxSheetPhotos = 24;
export const maxSheetColumns = 4;
export const maxSheetRows = 6;
/** Keeps an exact fit from being lost to rounding. */
const fitTolerance = 1e-8;

const emptyLayout = (): SheetLayout => ({ cols: 0, rows: 0, capacity: 0, count: 0, slots: [] });

const limit = (value: number, high: number) => Math.min(high, Math.max(0, value));

export function layoutIdSheet(
  pageW: number,
  pageH: number,
  photoW: number,
  photoH: number,
  count: number,
  margin = sheetMargin,
  gap = slotGap,
  alignment: string = 'grille',
): SheetLayout {
  const usableW = pageW - 2 * margin;
  const usableH = pageH - 2 * margin;
  const finite = [pageW, pageH, photoW, photoH, count].every(Number.isFinite);
  if (!finite || !(usableW > 0) || !(usableH > 0) || photoW <= 0 || photoH <= 0) return emptyLayout();

  const cols = limit(
    Math.floor((usableW + gap + fitTolerance) / (photoW + gap)),
    alignment === 'vertical' ? 1 : maxSheetColumns,
  );
  const rows = limit(
    Math.floor((usableH + gap + fitTolerance) / (photoH + gap)),
    alignment === 'horizontal' ? 1 : maxSheetRows,
  );
  const capacity = Math.min(maxSheetPhotos, cols * rows);
  const placed = limit(Math.floor(count), capacity);

  const rowsInUse = cols > 0 ? Math.ceil(placed / cols) : 0;
  const blockH = rowsInUse * photoH + Math.max(0, rowsInUse - 1) * gap;
  const top = (pageH - blockH) / 2;
  const slots: SheetSlot[] = [];
  for (let i = 0; i < placed; i++) {
    const r = Math.floor(i / cols);
    const c = i % cols;
    const inRow = Math.min(cols, placed - r * cols);
    const rowW = inRow * photoW + (inRow - 1) * gap;
    slots.push({ x: (pageW - rowW) / 2 + c * (photoW + gap), y: top + r * (photoH + gap), w: photoW, h: photoH });
  }
  return { cols, rows, capacity, count: placed, slots };
}
