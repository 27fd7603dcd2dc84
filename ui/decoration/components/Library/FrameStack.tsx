// The frame stack list and, for the selected layer, its remove button and style controls.
import { Trash2 } from 'lucide-react';
import { useLayoutEffect, useRef } from 'react';
import { frameCatalog } from '../../../frames/frameCatalog';
import type { FrameLayer } from '../../../frames/types';

/** A layer's name in the list: catalogue frames by title, everything else by kind. */
export function layerName(layer: FrameLayer): string {
  if (layer.asset === 'solid') return 'Cadre uni';
  return frameCatalog.find((row) => row.id === layer.asset)?.title ?? 'Cadre personnel';
}

export function layerRowLabel(layer: FrameLayer, index: number): string {
  return `${index + 1}. ${layerName(layer)}${index === 0 ? ' · extérieur' : ''}`;
}

interface Props {
  layers: readonly FrameLayer[];
  selectedLayer: FrameLayer | undefined;
  onSelect(id: string): void;
  onRemove(): void;
  onStyle(patch: Partial<Pick<FrameLayer, 'thickness' | 'color' | 'strokeMm'>>): void;
}

export function FrameStack({ layers, selectedLayer, onSelect, onRemove, onStyle }: Props) {
  return (
    <>
      <div className="frame-stack">
        Cadres superposés · <b>{layers.length}</b>
        <small>Le premier ajouté est le plus extérieur.</small>
        {layers.map((layer, i) => (
          <button
            key={layer.id}
            type="button"
            className={layer === selectedLayer ? 'active' : undefined}
            onClick={() => onSelect(layer.id)}
          >
            {layerRowLabel(layer, i)}
          </button>
        ))}
        {selectedLayer ? (
          <button type="button" className="remove-frame" onClick={onRemove}>
            <Trash2 size={14} />
            Supprimer le cadre sélectionné
          </button>
        ) : null}
      </div>
      {selectedLayer ? <LayerStyle layer={selectedLayer} onStyle={onStyle} /> : null}
    </>
  );
}

/**
 * The style box keeps the height it has when it appears, with its layout and paint contained:
 * a slider step then lays out and repaints the box alone. Otherwise the library column is laid out
 * again at every step, and the engine repaints its scroll bar, the whole column's height, in the
 * same update as the canvas: one area from the column to the canvas, three times the canvas.
 */
function useContainedBox(kind: string) {
  const box = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return undefined;
    const measure = () => {
      element.classList.remove('contained');
      element.style.height = '';
      element.style.height = `${element.getBoundingClientRect().height}px`;
      element.classList.add('contained');
    };
    measure();
    let live = true;
    // Fonts that arrive later may change the text's height.
    void document.fonts?.ready.then(() => {
      if (live) measure();
    });
    return () => {
      live = false;
    };
  }, [kind]);
  return box;
}

function LayerStyle({ layer, onStyle }: { layer: FrameLayer; onStyle: Props['onStyle'] }) {
  const box = useContainedBox(layer.asset === 'solid' ? 'solid' : 'picture');
  if (layer.asset === 'solid') {
    return (
      <div className="frame-style-controls" ref={box}>
        <label>
          Couleur <input type="color" value={layer.color} onChange={(e) => onStyle({ color: e.target.value })} />
        </label>
        <label>
          Épaisseur · {layer.strokeMm.toFixed(1)} mm{' '}
          <input
            type="range"
            min={0.5}
            max={15}
            step={0.5}
            value={layer.strokeMm}
            onChange={(e) => onStyle({ strokeMm: Number(e.target.value) })}
          />
        </label>
      </div>
    );
  }
  const percent = Math.round(layer.thickness * 100);
  return (
    <div className="frame-style-controls" ref={box}>
      <label>
        {/* Tabular figures in a box of their own width: the text does not shift at each step. */}
        <span>
          Épaisseur du décor · <span className="layer-percent">{percent} %</span>{' '}
        </span>
        <input
          type="range"
          min={30}
          max={170}
          step={1}
          value={percent}
          onChange={(e) => onStyle({ thickness: Number(e.target.value) / 100 })}
        />
      </label>
    </div>
  );
}
