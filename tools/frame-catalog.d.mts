export interface FrameCatalogRow {
  id: string;
  title: string;
  type: string;
  src: string;
}
export const variantSeries8: string[];
export const variantSeries10: string[];
export const frameRuns: [string, string, string, 8 | 10, number, number][];
export function frameCatalogRows(): FrameCatalogRow[];
export function frameCatalogText(rows?: FrameCatalogRow[]): string;
export function splitFrameId(id: string): { prefix: string; variant: number } | null;
export const frameCatalogPath: string;
