// The middle column: the page canvas with its pointer editing, the start hint and the status line.
import { ImagePlus, MousePointer2 } from 'lucide-react';
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, type CSSProperties, type DragEvent } from 'react';
import { useCanvasPointer } from '../../editing/react';
import { decorationProfile } from '../../editing/profile';
import type { HitImages } from '../../editing/hit';
import type { ImageCache } from '../../frames/imageCache';
import { pageGeometry, pageLabelText } from '../model';
import { RedrawCache } from '../render/redrawCache';
import { drawScreenCanvas } from '../render/renderPage';
import { zoomLabel, zoomScale, type DecorationState } from '../state';
import type { Decoration } from '../useDecoration';
import { CommandButton } from './CommandButton';

/** How long after a gesture's last change its exact drawing comes. */
const settleMs = 250;

interface Props {
  decoration: Decoration;
  onAddPhoto(): void;
}

export function Stage({ decoration, onAddPhoto }: Props) {
  const { state, editor, images, renderTick, redraw, dragEnded, actions, history } = decoration;
  const { doc } = state;
  const geometry = pageGeometry(doc);
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const cache = useMemo(() => new RedrawCache(), []);
  const hitImages = useMemo(() => hitImagesOf(images), [images]);

  const pointer = useCanvasPointer({
    editor,
    profile: decorationProfile,
    page: geometry,
    eraser: { on: state.eraserOn, brushSize: state.brushSize },
    images: hitImages,
    onStep: redraw,
  });

  // The canvas is drawn as soon as the document changes, in the same task as the pointer move
  // that changed it, so the move shows in the next frame; the rest of the screen follows React.
  const tickRef = useRef(renderTick);
  tickRef.current = renderTick;
  const drawn = useRef<{ doc: unknown; selected: string | null; tick: number; dragging: string | null } | null>(null);
  // A drawing that follows another within `settleMs` is a gesture's frame (a slider's keys
  // repeating): it may be approximate, and the exact one comes once the changes stop.
  const lastDrawing = useRef(-Infinity);
  const settle = useRef<ReturnType<typeof setTimeout> | null>(null);
  const draw = useCallback(function drawCanvas(exact?: unknown) {
    const canvas = canvasRef.current;
    if (!canvas) return;
    // The item under a drag is drawn from its scaled (or erased) copy until the drag ends.
    const dragging = editor.dragRef.current?.id ?? null;
    const now = { doc: history.current, selected: editor.selectedRef.current, tick: tickRef.current, dragging };
    const last = drawn.current;
    const owed = exact === true;
    if (!owed && last && last.doc === now.doc && last.selected === now.selected && last.tick === now.tick && last.dragging === now.dragging) return;
    drawn.current = now;
    const time = performance.now();
    const quick = !owed && time - lastDrawing.current < settleMs;
    lastDrawing.current = time;
    if (settle.current !== null) clearTimeout(settle.current);
    settle.current = null;
    drawScreenCanvas(canvas, now.doc, now.selected, redraw, { images, redraw: cache, dragging, quick });
    if (cache.approximate) {
      settle.current = setTimeout(() => {
        settle.current = null;
        drawCanvas(true);
      }, settleMs);
    }
  }, [history, editor.selectedRef, editor.dragRef, redraw, images, cache]);
  useEffect(() => history.subscribe(draw), [history, draw]);
  useEffect(
    () => () => {
      if (settle.current !== null) clearTimeout(settle.current);
    },
    [],
  );
  useLayoutEffect(draw, [draw, doc, state.selectedItemId, renderTick]);
  // A drag that recorded no step still ends with the exact drawing.
  const afterDrag = <E,>(handler: (event: E) => void) => (event: E) => {
    handler(event);
    draw();
    dragEnded();
  };

  const onDrop = (event: DragEvent<HTMLCanvasElement>) => {
    event.preventDefault();
    void actions.importPhotos([...event.dataTransfer.files]);
  };

  const scale = zoomScale(state.zoomStep);
  return (
    <main className="stage">
      <div className="stage-top">
        <span className="breadcrumb">
          <MousePointer2 size={16} />
          {state.selectedItemId !== null ? 'Objet sélectionné · glisser pour déplacer' : 'Votre espace de création'}
        </span>
        <span>
          {pageLabelText(doc.page.label)} · {geometry.mmW} × {geometry.mmH} mm · {doc.orientation}
        </span>
      </div>
      <div className="stage-scroll">
        <div
          className="paper-shell"
          style={
            {
              width: `min(${Math.round(1000 * scale)}px, 84%)`,
              aspectRatio: `${geometry.w} / ${geometry.h}`,
              // Lets the sheet narrow instead of squashing when the scroll area is short.
              '--paper-ratio': `${geometry.w} / ${geometry.h}`,
            } as CSSProperties
          }
        >
          <canvas
            ref={canvasRef}
            className={state.eraserOn ? 'artboard erasing' : 'artboard'}
            aria-label="Éditeur d’image : déplacer et redimensionner les éléments directement sur la page"
            {...pointer}
            onPointerUp={afterDrag(pointer.onPointerUp)}
            onPointerCancel={afterDrag(pointer.onPointerCancel)}
            onLostPointerCapture={afterDrag(pointer.onLostPointerCapture)}
            onDoubleClick={() => actions.run('editText')}
            onDragOver={(e) => e.preventDefault()}
            onDrop={onDrop}
          />
          {doc.items.length === 0 ? (
            <button type="button" className="start-hint" onClick={onAddPhoto}>
              <ImagePlus size={22} />
              <strong>Votre photo ici</strong>
              <small>Ajouter une photo</small>
            </button>
          ) : null}
        </div>
      </div>
      <StatusBar state={state} run={actions.run} />
    </main>
  );
}

function StatusBar({ state, run }: { state: DecorationState; run: Decoration['actions']['run'] }) {
  return (
    <div className="stage-bottom">
      <span className="status-dot" />
      <span>{state.statusMessage}</span>
      <div className="zoom">
        <CommandButton id="zoomOut" state={state} run={run} iconSize={17} title="Réduire" iconOnly />
        <span>{zoomLabel(state.zoomStep)}</span>
        <CommandButton id="zoomIn" state={state} run={run} iconSize={17} title="Agrandir" iconOnly />
      </div>
    </div>
  );
}

/** The hit test reads decoded images from the cache without starting a load. */
function hitImagesOf(images: ImageCache): HitImages {
  return {
    imageOf: (item) => {
      const entry = images.entry(item.src);
      return entry?.state === 'decoded' ? entry.image : undefined;
    },
  };
}
