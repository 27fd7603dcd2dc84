// The wedding workspace: header, toolbar, the three columns and the hidden pickers.
import { useMemo, useRef } from 'react';
import { FilePickers, type Pickers } from './components/FilePickers';
import { Header } from './components/Header';
import { Library } from './components/Library';
import { Properties } from './components/Properties';
import { Stage } from './components/Stage';
import { Toolbar } from './components/Toolbar';
import { useWedding } from './useWedding';

export interface WeddingAppProps {
  active: boolean;
  onDecoration: () => void;
  onIdentity: () => void;
}

export default function WeddingApp({ active, onDecoration, onIdentity }: WeddingAppProps) {
  const wedding = useWedding(active);
  const { state, actions } = wedding;
  const pickerRef = useRef<Pickers>(null);
  const pickers: Pickers = useMemo(
    () => ({
      background: () => pickerRef.current?.background(),
      border: () => pickerRef.current?.border(),
      ornament: () => pickerRef.current?.ornament(),
      project: () => pickerRef.current?.project(),
    }),
    [],
  );
  return (
    <div className="wedding-app">
      <Header
        busy={state.busy}
        onDecoration={onDecoration}
        onIdentity={onIdentity}
        onOpen={pickers.project}
        onSave={() => void actions.saveProject()}
        onExport={() => void actions.exportCard()}
      />
      <Toolbar state={state} actions={actions} canUndo={wedding.canUndo} canRedo={wedding.canRedo} />
      <div className="wedding-workspace">
        <Library wedding={wedding} pickers={pickers} />
        <Stage wedding={wedding} active={active} />
        <Properties wedding={wedding} />
      </div>
      <FilePickers
        ref={pickerRef}
        onImage={(file, target) => void actions.importImage(file, target)}
        onProject={(file) => void actions.openProject(file)}
      />
    </div>
  );
}
