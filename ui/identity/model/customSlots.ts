import type { SheetAlignment, SheetLayout, SheetSlot } from './layout';

/** Slots moved by hand, remembered with the key of the layout they were made on. */
export interface CustomSlots {
  key: string;
  slots: readonly SheetSlot[];
}

/** Equal settings give equal keys; `count` is the one asked for, not the one placed. */
export function layoutKey(
  pageW: number,
  pageH: number,
  photoW: number,
  photoH: number,
  count: number,
  alignment: SheetAlignment | string,
): string {
  return [pageW, pageH, photoW, photoH, count, alignment].map(String).join('/');
}

/** Hand-moved slots apply only to the very layout they were made on. */
export function slotsInForce(layout: SheetLayout, key: string, custom: CustomSlots | undefined): readonly SheetSlot[] {
  if (custom && custom.key === key && custom.slots.length === layout.count) return custom.slots;
  return layout.slots;
}
