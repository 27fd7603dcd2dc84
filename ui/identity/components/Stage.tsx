import { ImagePlus, Move } from 'lucide-react';
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { plural } from '../exportSteps';
import { drawPreview, previewCanvasWidth, previewRenderer } from '../render/preview';
import type { IdentityState } from '../useIdentity';

const previewPadding = 22;

export const previewLabel =
  'Aperçu de la feuille de photos d’identité : déplacer le groupe, une photo, ou recadrer selon le mode choisi';

/** The paper's displayed width for a preview box of this inner size (padding included). */
export function previewWidthFor(innerW: number, innerH: number, pageW: number, pageH: number): number {
  const room = 2 * previewPadding;
  return Math.max(100, Math.floor(Math.min(580, innerW - room, ((innerH - room) * pageW) / pageH)));
}

interface Props {
  identity: IdentityState;
  openPicker: () => void;
}

function usePreviewWidth(box: React.RefObject<HTMLDivElement | null>, pageW: number, pageH: number): number {
  const [width, setWidth] = useState(420);
  useLayoutEffect(() => {
    const el = box.current;
    if (!el) return;
    const measure = () => {
      // A hidden workspace measures 0 × 0 and keeps its last width.
      if (el.clientWidth > 0 && el.clientHeight > 0) setWidth(previewWidthFor(el.clientWidth, el.clientHeight, pageW, pageH));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [box, pageW, pageH]);
  return width;
}

export default function Stage({ identity, openPicker }: Props) {
  const { pageW, pageH, paperLabel, activeSlots, sourcePhoto, previewPhoto, adjustments, outline, pointer, layout, statusMessage } = identity;
  const box = useRef<HTMLDivElement>(null);
  const canvas = useRef<HTMLCanvasElement>(null);
  const previewWidth = usePreviewWidth(box, pageW, pageH);
  const render = useMemo(() => previewRenderer(), []);

  useEffect(() => {
    const c = canvas.current;
    if (!c) return;
    drawPreview(c, pageW, pageH, activeSlots, previewPhoto, adjustments, outline, render);
  }, [pageW, pageH, activeSlots, previewPhoto, adjustments, outline, render]);

  useEffect(() => {
    const c = canvas.current;
    if (!c) return;
    const events: [string, (e: PointerEvent) => void][] = [
      ['pointerdown', pointer.down],
      ['pointermove', pointer.move],
      ['pointerup', pointer.up],
      ['pointercancel', pointer.cancel],
      ['lostpointercapture', pointer.lost],
    ];
    events.forEach(([name, fn]) => c.addEventListener(name, fn as EventListener));
    return () => events.forEach(([name, fn]) => c.removeEventListener(name, fn as EventListener));
  }, [pointer]);

  return (
    <main className="identity-stage">
      <div className="identity-stage-title">
        <span>
          <Move size={16} /> Aperçu de la feuille
        </span>
        <span>
          {paperLabel} · {pageW} × {pageH} mm
        </span>
      </div>
      <div className="identity-preview-scroll" ref={box}>
        <div className="identity-paper" style={{ width: previewWidth, aspectRatio: `${pageW} / ${pageH}` }}>
          <canvas
            ref={canvas}
            // Sized in the markup too, so the first render already holds the canvas as drawn.
            width={previewCanvasWidth}
            height={Math.round((previewCanvasWidth * pageH) / pageW)}
            className={sourcePhoto ? 'can-pan' : undefined}
            aria-label={previewLabel}
            style={{ display: 'block', width: '100%', height: '100%' }}
          />
          {!sourcePhoto && (
            <button type="button" className="identity-empty" onClick={openPicker}>
              <ImagePlus size={23} />
              <strong>Ajouter votre photo</strong>
              <span>La feuille se remplira automatiquement</span>
            </button>
          )}
        </div>
      </div>
      <footer className="identity-stage-footer">
        <span>{statusMessage}</span>
        <span>
          {layout.cols} colonnes × {layout.rows} lignes possibles · {layout.count} placée{plural(layout.count)}
        </span>
      </footer>
    </main>
  );
}
