// The paper box on screen: as wide as the stage's scrolling region allows, at the page's aspect.

export const initialPreviewWidth = 420;
export const maxPreviewWidth = 540;
export const minPreviewWidth = 100;
/** The scrolling region's padding, 26 on each side. */
export const stagePadding = 52;

/** The box width for a region of cw × ch CSS pixels, or nothing while the region has no size. */
export function previewWidthFor(cw: number, ch: number, W: number, H: number): number | undefined {
  if (!cw || !ch) return undefined;
  return Math.max(minPreviewWidth, Math.floor(Math.min(maxPreviewWidth, cw - stagePadding, ((ch - stagePadding) * W) / H)));
}

/**
 * Watches the region's size, setting the width at once and on every change; returns the function
 * that stops watching. The workspace watches only while it is shown, again for every geometry.
 */
export function observePreviewWidth(
  region: HTMLElement,
  page: { w: number; h: number },
  setWidth: (width: number) => void,
): () => void {
  const update = () => {
    const width = previewWidthFor(region.clientWidth, region.clientHeight, page.w, page.h);
    if (width !== undefined) setWidth(width);
  };
  update();
  const observer = new ResizeObserver(update);
  observer.observe(region);
  return () => observer.disconnect();
}
