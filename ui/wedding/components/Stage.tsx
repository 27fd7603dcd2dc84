// The middle column: the paper's size, the preview canvas with its pointer editing, the status.
import { Move } from 'lucide-react';
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import type { HitImages } from '../../editing/hit';
import { weddingProfile } from '../../editing/profile';
import { useCanvasPointer } from '../../editing/react';
import type { ImageCache } from '../../frames/imageCache';
import { findWeddingPaper, weddingPapers } from '../model/papers';
import { pageGeometry } from '../model/geometry';
import { initialPreviewWidth, observePreviewWidth } from '../render/preview';
import { PreviewLayers } from '../previewLayers';
import { drawPreview, PreparedItems } from '../screenDrawing';
import type { Wedding } from '../useWedding';

export function Stage({ wedding, active }: { wedding: Wedding; active: boolean }) {
  const { state, editor, images, renderTick, redraw } = wedding;
  const { doc } = state;
  const geometry = pageGeometry(doc);
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const scrollRef = useRef<HTMLDivElement>(null);
  const [previewWidth, setPreviewWidth] = useState(initialPreviewWidth);
  const hitImages = useMemo(() => hitImagesOf(images), [images]);
  const kept = useMemo(() => ({ prepared: new PreparedItems(), layers: new PreviewLayers() }), []);

  const pointer = useCanvasPointer({
    editor,
    profile: weddingProfile,
    page: geometry,
    eraser: { on: state.eraserOn, brushSize: state.brushSize },
    images: hitImages,
    onStep: redraw,
  });

  useLayoutEffect(() => {
    const canvas = canvasRef.current;
    if (canvas) drawPreview(canvas, doc, state.selectedItemId, images, redraw, { ...kept, version: renderTick });
  }, [doc, state.selectedItemId, renderTick, images, redraw, kept]);

  // Watched only while shown: a hidden workspace has no size.
  useEffect(() => {
    const region = scrollRef.current;
    if (!active || !region) return undefined;
    return observePreviewWidth(region, geometry, setPreviewWidth);
  }, [active, geometry.w, geometry.h]);

  const paper = findWeddingPaper(doc.paper) ?? weddingPapers[0];
  return (
    <main className="wedding-stage">
      <div className="wedding-stage-heading">
        <span>
          <Move size={16} /> Prévisualisation instantanée
        </span>
        <span>
          {paper.label} · {Math.round(geometry.mmW)} × {Math.round(geometry.mmH)} mm
        </span>
      </div>
      <div className="wedding-stage-scroll" ref={scrollRef}>
        <div className="wedding-paper" style={{ width: `${previewWidth}px`, aspectRatio: `${geometry.w} / ${geometry.h}` }}>
          <canvas ref={canvasRef} aria-label="Faire-part personnalisable, déplacer les textes et ornements sur la page" {...pointer} />
        </div>
      </div>
      <div className="wedding-stage-footer">
        <span>{state.statusMessage}</span>
        <span>PDF · JPEG · PNG · WebP</span>
      </div>
    </main>
  );
}

/** The hit test reads decoded images from the cache without starting a load. */
function hitImagesOf(images: ImageCache): HitImages {
  return {
    imageOf: (item) => {
      const entry = typeof item.src === 'string' ? images.entry(item.src) : undefined;
      return entry?.state === 'decoded' ? entry.image : undefined;
    },
  };
}
